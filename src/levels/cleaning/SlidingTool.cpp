/*
 * Moves a cleaning tool through its life on stage by feeding curve steps into its local position.
 * The slide-in ends by setting _activ, which lets a press through; drag frames then go through
 * Follow and Cast, and a release leads to IEReturn. The slide curve serves both the way in and,
 * run backwards, the way out, while the two return curves are rekeyed from the tool's current
 * place before they run. Differences between tools come from row_ and the virtual hooks, so a
 * change to a routine here reaches the tools built on it.
 */
#include "levels/cleaning/SlidingTool.h"

#include <cmath>
#include <string>

#include "data/EventDispatcherExtension.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/CurveRun.h"

void SlidingTool::Park() {
    const engine::Vector3 p = transform().localPosition();
    const float x = slideInCurve().Evaluate(0.0f);
    transform().SetLocalPosition(row_.parkAtOrigin ? engine::Vector3{x, 0.0f, 0.0f}
                                                   : engine::Vector3{x, p.y, p.z});
}

void SlidingTool::ShowArrow() {
    C_Arrows::mc_this->f_ActivArrow(engine::Ref<engine::SceneObject>(sceneObject()), tool::kArrowY,
                                    tool::kArrowScale);
}

void SlidingTool::OnPointerDown() {
    // Without a pressClick the hint arrow stays up too, because both effects sit behind this one
    // test.
    if (!_activ || !row_.pressClick)
        return;
    C_SaundMananger::f_SaundLevelClick(*row_.pressClick);
    C_Arrows::mc_this->f_DiectivArrow();
}

void SlidingTool::PostReleaseClick() {
    if (!row_.releaseClick.empty())
        Base::EventDispatcherExtension::PostEvent(this, Base::EventID::OnClick,
                                                  std::string(row_.releaseClick));
}

bool SlidingTool::Follow() {
    const float z = row_.dragZ ? *row_.dragZ : transform().position().z;
    const std::optional<engine::Vector3> point = engine::input().PointerWorldAt(z);
    if (!point)
        return false;
    const engine::Vector3 at = *point;
    if (row_.minMove > 0.0f) {
        engine::Vector3& last = LastDragPoint();
        // Distance is measured from the last accepted point, not the last frame, so slow drags add
        // up. With minMove 0.1, a move of 0.06 is ignored, and a second 0.06 the same way makes
        // 0.12 and is accepted.
        if (std::hypot(at.x - last.x, at.y - last.y) < row_.minMove)
            return false;
        last.x = at.x;
        last.y = at.y;
    }
    transform().SetPosition(at);
    return true;
}

std::optional<engine::RaycastHit> SlidingTool::Cast() const {
    const engine::Vector3 forward = transform().forward();
    return engine::Raycast(mh_ray->position(), row_.rayBackward ? -forward : forward, tool::kRayLength);
}

std::optional<engine::RaycastHit> SlidingTool::FollowAndCast() {
    // An empty result means either an ignored frame or a ray that met nothing; a caller that must
    // tell them apart has to call Follow and Cast itself.
    if (!Follow())
        return std::nullopt;
    return Cast();
}

void SlidingTool::ApplySlide(float step) {
    const engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition(
        {slideInCurve().Evaluate(step), p.y, row_.slideLocalZ ? *row_.slideLocalZ : p.z});
}

void SlidingTool::ApplyReturn(float step) {
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({returnXCurve().Evaluate(step), returnYCurve().Evaluate(step), z});
}

void SlidingTool::RewriteReturnKeys() {
    // Key 0 takes the present local place, so a return starts where the tool was let go instead of
    // jumping to an old start.
    const engine::Vector3 p = transform().localPosition();
    returnXCurve().SetKey(0, 0.0f, p.x);
    returnYCurve().SetKey(0, 0.0f, p.y);
}

engine::Routine SlidingTool::IEActivGame() {
    if (row_.slideInClick)
        C_SaundMananger::f_SaundLevelClick(*row_.slideInClick);
    engine::Routine run = CurveRun(engine::Bind(this, &SlidingTool::ApplySlide), row_.slideInSpeed);
    co_await run;
    if (row_.slideInRekeysReturn) {
        const engine::Vector3 p = transform().localPosition();
        returnXCurve().SetKey(1, 1.0f, p.x);
        returnYCurve().SetKey(1, 1.0f, p.y);
    }
    if (row_.arrowAfterSlideIn)
        ShowArrow();
    _activ = true;
    OnSlidIn();
}

engine::Routine SlidingTool::IEReturn() {
    if (row_.returnClick)
        C_SaundMananger::f_SaundLevelClick(*row_.returnClick);
    if (row_.returnStopsLoop)
        C_SaundMananger::f_SaundLongDone();
    // This must come before the run, as ApplyReturn reads its x and y straight from these curves.
    RewriteReturnKeys();
    if (row_.inactiveWhileReturning)
        _activ = false;
    engine::Routine run = CurveRun(engine::Bind(this, &SlidingTool::ApplyReturn), row_.returnSpeed);
    co_await run;
    // The leaving branch skips the arrow and OnReturned, and _activ is then settled by
    // activAfterExit in IEExit.
    if (ExitsAfterReturn()) {
        engine::Routine exit = IEExit();
        co_await exit;
        co_return;
    }
    if (ArrowAfterReturn())
        ShowArrow();
    if (row_.inactiveWhileReturning)
        _activ = true;
    OnReturned();
}

engine::Routine SlidingTool::IEExit() {
    float wait = 0.0f;
    // With exitWait 0 the loop body is skipped and the slide back starts without waiting a frame.
    while (wait < row_.exitWait) {
        wait += engine::time().delta;
        co_await engine::NextFrame{};
    }
    engine::Routine back = CurveRunBack(engine::Bind(this, &SlidingTool::ApplySlide), row_.slideInSpeed);
    co_await back;
    _activ = row_.activAfterExit;
}

engine::Routine SlidingTool::IEDoneWork() {
    BeforeDoneWork();
    RewriteReturnKeys();
    if (row_.outLocalX) {
        // The end keys become the exit point at the present height. They keep these values
        // afterwards, until something such as slideInRekeysReturn sets key 1 again.
        const engine::Vector3 p = transform().localPosition();
        returnXCurve().SetKey(1, 1.0f, *row_.outLocalX);
        returnYCurve().SetKey(1, 1.0f, p.y);
        engine::Routine out = CurveRun(engine::Bind(this, &SlidingTool::ApplyReturn), row_.outSpeed);
        co_await out;
        OnDoneWorkEnd();
        co_return;
    }
    engine::Routine run = CurveRun(engine::Bind(this, &SlidingTool::ApplyReturn), row_.outSpeed);
    co_await run;
    engine::Routine back = CurveRunBack(engine::Bind(this, &SlidingTool::ApplySlide), row_.outSpeed);
    co_await back;
    OnDoneWorkEnd();
}
