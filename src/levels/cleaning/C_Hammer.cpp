/*
 * Carries the hammer with the pointer until its rays meet a nail, then drives that nail by a clock
 * of its own. OnUpdate chooses between Carry and Drive by _usedInstrument, which Carry raises on a
 * hit and f_DoneWork lowers. Each blow is passed to the mark's UsedBolt; when the nail is in, the
 * mark calls f_DoneWork and RemuveMark from inside that same call. None of this runs until the
 * stairs manager reports IsFullNail.
 */
#include "levels/cleaning/C_Hammer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_Screwdriver.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/cleaning/PointerReach.h"
#include "levels/dragdrop/DropTest.h"

namespace {

bool HoldsNail(const engine::SceneObject& o) {
    // Id 0 is a nail; a bolt has id 1 and belongs to the screwdriver.
    return C_MarkTarget::HoldsFastener(o, 0);
}

}  // namespace

void C_Hammer::OnCreate() {
    boxCollider = GetComponent<engine::BoxCollider>();
}

StairsTool& C_Hammer::other() const {
    return *c_screwdriver;
}

void C_Hammer::StartGame() {
    ResetTool();
    _usedInstrument = false;
    _time = 0.0f;
    mh_molotokSpriteRenderer->SetSprite(nullptr);
}

void C_Hammer::OnUpdate() {
    if (!C_StairsMananger::instance->IsFullNail())
        return;
    TakeUpOnPress();
    if (!_activ || _activInstrument)
        return;
    if (_usedInstrument)
        Drive();
    else
        Carry();
}

// Head back to rest size, resting picture, no flash, clock at 0.
void C_Hammer::Rest() {
    _time = 0.0f;
    mh_molotok->SetLocalScale({1.0f, 1.0f, 1.0f});
    ShowPicture(0);
    mh_molotokSpriteRenderer->SetSprite(nullptr);
}

void C_Hammer::Carry() {
    const engine::Input& input = engine::input();
    if (input.pointerHeld()) {
        FollowPointer(transform());
        const engine::Vector3 size = boxCollider->size;
        const auto hit = dragdrop::DropTest(mh_ray->position(), {size.x * 0.5f, size.y * 0.5f},
                                            transform().forward(), 5, &HoldsNail)
                             .hit;
        if (hit) {
            _usedTarget = hit->sceneObject().GetComponent<C_MarkTarget>();
            _newPos = hit->transform().position();
            ShowPicture(1);
            _usedInstrument = true;
        }
    }
    if (input.pointerUp()) {
        C_SaundMananger::f_SaundLongDone();
        Rest();
        StartRoutine("IEReturn", IEReturn());
    }
}

void C_Hammer::Drive() {
    const float dt = engine::time().delta;
    const engine::Vector3 p = transform().position();
    const engine::Vector3 target{_newPos.x, _newPos.y - kBelowNail, p.z};
    // Covers a share of the remaining way, 0.16 of it in a frame of 0.02 s. The clamp keeps a
    // frame longer than 0.125 s from overshooting.
    transform().SetPosition(p + (target - p) * std::clamp(kSlide * dt, 0.0f, 1.0f));
    C_SaundMananger::f_SaundLevelLong(kLoopHammer, 1.0f);
    _time += kClockSpeed * dt;
    const engine::Vector3 head = mh_molotok->localScale();
    mh_molotok->SetLocalScale({head.x + kHeadGrowth * dt, head.y + kHeadGrowth * dt, 1.0f});
    const auto flashes = static_cast<float>(ms_molotokSprite.size());
    // The clock runs at 4 per second, so three sprites give a blow about every 0.75 s. The flash
    // then shows until the clock passes 1, about a quarter of a second later.
    if (_time > flashes) {
        mh_molotok->SetLocalScale({1.0f, 1.0f, 1.0f});
        const int i = engine::random().Range(0, static_cast<int>(ms_molotokSprite.size()));
        mh_molotokSpriteRenderer->SetSprite(ms_molotokSprite.at(static_cast<std::size_t>(i)));
        // This call can end in f_DoneWork, which sets _usedTarget to null, so the pointer must not
        // be used after it.
        _usedTarget->UsedBolt();
        _time = 0.0f;
    } else if (_time > 1.0f && _time < flashes) {
        mh_molotokSpriteRenderer->SetSprite(nullptr);
    }
}

void C_Hammer::f_DoneWork() {
    C_SaundMananger::f_SaundLongDone();
    _usedTarget = nullptr;
    _usedInstrument = false;
    Rest();
    // With the button held the hammer stays out, and Carry can go on to the next nail; otherwise
    // it returns at once.
    if (!engine::input().pointerHeld()) {
        C_SaundMananger::f_SaundLongDone();
        StartRoutine("IEReturn", IEReturn());
    }
}

void C_Hammer::RemuveMark(engine::Ref<C_MarkTarget> mark) {
    std::erase(l_allMark, mark);
}
