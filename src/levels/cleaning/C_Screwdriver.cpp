/*
 * Runs the screwdriver through resting, being carried and sitting on a bolt. Carry looks for a
 * bolt along the tool's rays and starts the glide, IEUsed sets _used when the glide ends, and from
 * then on Turn works the bolt until RemuveMark puts the tool back into carrying. OnUpdate does
 * nothing while the stairs manager's IsFullNail is false.
 */
#include "levels/cleaning/C_Screwdriver.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/cleaning/PointerReach.h"
#include "levels/cleaning/ToolRays.h"
#include "levels/dragdrop/CurveRun.h"

namespace {

bool HoldsBolt(const engine::SceneObject& o) {
    return C_MarkTarget::HoldsFastener(o, 1);
}

}  // namespace

StairsTool& C_Screwdriver::other() const {
    return *c_hammer;
}

void C_Screwdriver::StartGame() {
    ResetTool();
    _used = false;
}

void C_Screwdriver::OnUpdate() {
    if (!C_StairsMananger::instance->IsFullNail())
        return;
    TakeUpOnPress();
    if (_activ && !_activInstrument && !_used)
        Carry();
    if (_used && engine::input().pointerHeld())
        Turn();
}

void C_Screwdriver::Carry() {
    const engine::Input& input = engine::input();
    if (input.pointerHeld()) {
        FollowPointer(transform());
        const auto hit = FirstToolRayOn(mh_rays, transform().forward(), &HoldsBolt).hit;
        if (hit) {
            ShowPicture(1);
            _usedTarget = hit->sceneObject().GetComponent<C_MarkTarget>();
            _usedTarget->UsedBolt();
            const engine::Vector3 from = transform().position();
            const engine::Vector3 to = hit->transform().position();
            // Key 0 takes the tool's place and key 1 the bolt's, so for a glide from x 2 to x 5
            // ac_usedX is keyed 2 and 5.
            ac_usedX.SetKey(0, 0.0f, from.x);
            ac_usedY.SetKey(0, 0.0f, from.y);
            ac_usedX.SetKey(1, 1.0f, to.x);
            ac_usedY.SetKey(1, 1.0f, to.y);
            StartRoutine("IEUsed", IEUsed());
        }
    }
    if (input.pointerUp()) {
        C_SaundMananger::f_SaundLongDone();
        StartRoutine("IEReturn", IEReturn());
    }
}

void C_Screwdriver::ApplyGlide(float step) {
    const float z = transform().position().z;
    transform().SetPosition({ac_usedX.Evaluate(step), ac_usedY.Evaluate(step), z});
}

engine::Routine C_Screwdriver::IEUsed() {
    // With _activ off and _used not yet on, neither Carry nor Turn runs during the glide.
    _activ = false;
    engine::Routine run = CurveRun(engine::Bind(this, &C_Screwdriver::ApplyGlide), kGlideSpeed);
    co_await run;
    _used = true;
}

void C_Screwdriver::Turn() {
    const auto hit = PointerRaycast(kRayLength);
    if (!hit || !hit->sceneObject().CompareTag("Dishes"))
        return;
    C_SaundMananger::f_SaundLevelLong(kLoopScrew, 1.0f);
    const engine::Vector3 p = PointerWorld();
    // Both axes must change: a move from (1, 1) to (2, 1) turns nothing, one to (2, 1.5) does.
    if (p.x != pos_0.x && p.y != pos_0.y)
        _usedTarget->UsedBolt();
    pos_0 = p;
}

void C_Screwdriver::OnReturnStart() {
    C_SaundMananger::f_SaundLongDone();
    ShowPicture(0);
}

void C_Screwdriver::RemuveMark(engine::Ref<C_MarkTarget> mark) {
    ShowPicture(0);
    // The manager closes panel 1 only when this list is empty, so a finished mark has to leave it.
    std::erase(l_allMark, mark);
    _usedTarget = nullptr;
    // Cleared along with the target, because Turn calls through _usedTarget.
    _used = false;
    _activ = true;
}
