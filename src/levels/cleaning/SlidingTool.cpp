#include "levels/cleaning/SlidingTool.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/CurveRun.h"

void SlidingTool::Park() {
    const engine::Vector3 p = transform().localPosition();
    const float x = ac_startPosX.Evaluate(0.0f);
    transform().SetLocalPosition(rules().parkAtOrigin ? engine::Vector3{x, 0.0f, 0.0f}
                                                      : engine::Vector3{x, p.y, p.z});
}

void SlidingTool::ShowArrow() {
    C_Arrows::mc_this->f_ActivArrow(engine::Ref<engine::SceneObject>(sceneObject()), wash::kArrowY,
                                    wash::kArrowScale);
}

void SlidingTool::OnPointerDown() {
    if (!_activ)
        return;
    C_SaundMananger::f_SaundLevelClick(wash::kClickTake);
    C_Arrows::mc_this->f_DiectivArrow();
}

std::optional<engine::RaycastHit> SlidingTool::FollowAndCast() {
    const std::optional<engine::Vector3> at = engine::input().PointerWorldAt(transform().position().z);
    if (!at)
        return std::nullopt;
    transform().SetPosition(*at);
    return engine::Raycast(mh_ray->position(), transform().forward(), wash::kRayLength);
}

void SlidingTool::ApplySlide(float step) {
    const engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({ac_startPosX.Evaluate(step), p.y, p.z});
}

void SlidingTool::ApplyReturn(float step) {
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({ac_returnPosX.Evaluate(step), ac_returnPosY.Evaluate(step), z});
}

void SlidingTool::RewriteReturnKeys() {
    const engine::Vector3 p = transform().localPosition();
    ac_returnPosX.SetKey(0, 0.0f, p.x);
    ac_returnPosY.SetKey(0, 0.0f, p.y);
}

engine::Routine SlidingTool::IEActivGame() {
    engine::Routine run = CurveRun(engine::Bind(this, &SlidingTool::ApplySlide), wash::kSlideInSpeed);
    co_await run;
    ShowArrow();
    _activ = true;
}

engine::Routine SlidingTool::IEReturn() {
    C_SaundMananger::f_SaundLevelClick(wash::kClickReturn);
    RewriteReturnKeys();
    engine::Routine run = CurveRun(engine::Bind(this, &SlidingTool::ApplyReturn), wash::kReturnSpeed);
    co_await run;
    if (ArrowAfterReturn())
        ShowArrow();
    OnReturned();
}

engine::Routine SlidingTool::IEDoneWork() {
    BeforeDoneWork();
    RewriteReturnKeys();
    engine::Routine run = CurveRun(engine::Bind(this, &SlidingTool::ApplyReturn), wash::kReturnSpeed);
    co_await run;
    engine::Routine back = CurveRunBack(engine::Bind(this, &SlidingTool::ApplySlide), wash::kReturnSpeed);
    co_await back;
    OnDoneWorkEnd();
}
