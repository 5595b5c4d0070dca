/*
 * Moves one dish by curves and by the pointer. ActivGame slides it in and holds the sponge back
 * meanwhile; Used strips the dirt when the rinse starts. The pointer handlers do nothing until the
 * manager sets _clear, after which a drag ends either on the paw, through IEDone, or back in the
 * sink, through IEReturn. Both flights rewrite their curve's first key so that they start from
 * where the dish is.
 */
#include "levels/cleaning/C_Dishes_0.h"

#include <optional>
#include <string>

#include "data/EventDispatcherExtension.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_DishesMananger.h"
#include "levels/cleaning/C_WispMover.h"
#include "levels/dragdrop/CurveRun.h"

namespace {

std::shared_ptr<const engine::Sprite> AnyOf(
    const std::vector<std::shared_ptr<const engine::Sprite>>& sprites) {
    // An empty list gives no sprite, so that dirt layer is simply not drawn.
    if (sprites.empty())
        return nullptr;
    return sprites[static_cast<size_t>(engine::random().Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace

void C_Dishes_0::OnCreate() {
    firstLocalX = transform().localPosition().x;
    // Pins the slide's first key to the resting x, so the dish leaves from where StartGame puts
    // it, without a jump.
    ac_startMove.SetKey(0, 0.0f, firstLocalX);
}

void C_Dishes_0::StartGame() {
    // A slide or flight left from an earlier run would otherwise go on overwriting the position
    // set below.
    StopAllRoutines();
    transform().SetLocalPosition({firstLocalX, 0.0f, 0.0f});
    mh_mudSpriteRenderer[0]->SetSprite(AnyOf(ms_mudSprite_0));
    mh_mudSpriteRenderer[1]->SetSprite(AnyOf(ms_mudSprite_1));
    _color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    for (auto& layer : mh_mudSpriteRenderer) layer->SetColor(_color);
    _clear = false;
}

void C_Dishes_0::ActivGame() {
    c_wispMover->_activ = false;
    StartRoutine("IEActivGame", IEActivGame());
}

void C_Dishes_0::Used() {
    for (auto& layer : mh_mudSpriteRenderer) layer->SetSprite(nullptr);
}

void C_Dishes_0::ApplySlide(float step) {
    const engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({ac_startMove.Evaluate(step), p.y, p.z});
}

void C_Dishes_0::ApplyReturn(float step) {
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({ac_returnX.Evaluate(step), ac_returnY.Evaluate(step), z});
}

void C_Dishes_0::ApplyDone(float step) {
    const engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, ac_usedY.Evaluate(step), p.z});
}

engine::Routine C_Dishes_0::IEActivGame() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_Dishes_0::ApplySlide), kSlideSpeed);
    co_await run;
    // The sponge is released only once the slide is over.
    c_wispMover->_activ = true;
}

void C_Dishes_0::OnPointerDown() {
    if (!_clear)
        return;
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::TakeItems));
    // Ends a return flight still under way, which would pull the dish away from the pointer.
    StopAllRoutines();
}

void C_Dishes_0::OnPointerDrag() {
    if (!_clear)
        return;
    const std::optional<engine::Vector3> at = engine::input().PointerWorldAt(transform().position().z);
    if (!at)
        return;
    transform().SetPosition(*at);
    const auto hit = engine::Raycast(transform().position(), transform().forward(), kRayLength);
    if (!hit || !hit->sceneObject().CompareTag("Arm"))
        return;
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::DishesDone));
    c_dishesMananger->DiactivArm();
    StartRoutine("IEDone", IEDone());
    // Closes the pointer handlers for this dish: a further drag would send the paw off again, and
    // the release would start IEReturn against IEDone.
    _clear = false;
}

void C_Dishes_0::OnPointerUp() {
    if (!_clear)
        return;
    Base::EventDispatcherExtension::PostEvent(this, Base::EventID::OnClick, std::string("dishes_0"));
    StartRoutine("IEReturn", IEReturn());
}

engine::Routine C_Dishes_0::IEReturn() {
    const engine::Vector3 p = transform().localPosition();
    // A dish dropped at x 2, y -1 gets those values as its first keys and flies from there to the
    // curves' ends.
    ac_returnX.SetKey(0, 0.0f, p.x);
    ac_returnY.SetKey(0, 0.0f, p.y);
    engine::Routine run = CurveRun(engine::Bind(this, &C_Dishes_0::ApplyReturn), kReturnSpeed);
    co_await run;
}

engine::Routine C_Dishes_0::IEDone() {
    ac_usedY.SetKey(0, 0.0f, transform().localPosition().y);
    engine::Routine run = CurveRun(engine::Bind(this, &C_Dishes_0::ApplyDone), kDoneSpeed);
    co_await run;
}
