/*
 * Clears a floor target one vacuum frame at a time, by fading or by pulling, and both ways end in
 * Gone, whose callback counts the target at the level's manager.
 */
#include "levels/cleaning/C_TrashFloor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "levels/cleaning/C_FloorMananger.h"
#include "levels/cleaning/Fade.h"
#include "levels/cleaning/TargetGone.h"

void C_TrashFloor::StartGame() {
    _color = engine::Color(1, 1, 1, 1);
    mh_spriteRenderer->SetColor(_color);
    _zRot = 0.0f;
    transform().SetLocalRotation(engine::Quaternion::identity());
}

void C_TrashFloor::Gone() {
    TargetGone(*this, kStarsZStep, [this] { c_floorMananger->AddCount(); });
}

void C_TrashFloor::Clear() {
    // The step is per call, not per second: alpha goes from 1 to about 0.2 in some sixteen calls,
    // and the call that finds it at the floor ends the target.
    if (!FadeStep(_color.a, kFadeFloor, kFadeStep)) {
        Gone();
        return;
    }
    mh_spriteRenderer->SetColor(_color);
}

void C_TrashFloor::Clear(engine::Vector3 pos) {
    const engine::Vector3 at = transform().position();
    if (std::hypot(at.x - pos.x, at.y - pos.y) <= kSwallowDistance) {
        Gone();
        return;
    }
    _zRot += kSpinStep;
    if (_zRot > 1.0f)
        _zRot = 0.0f;
    // The raw quaternion (0, 0, v, 1); the transform normalises it.
    transform().SetLocalRotation(engine::Quaternion(0.0f, 0.0f, ac_rotete.Evaluate(_zRot), 1.0f));
    // At a frame of 1/60 s the scrap covers 5% of the remaining distance; the clamp keeps a frame
    // longer than 1/3 s from overshooting the nozzle.
    const float t = std::clamp(kPullPerSecond * engine::time().delta, 0.0f, 1.0f);
    const engine::Vector3 target{pos.x, pos.y, at.z};
    transform().SetPosition(at + (target - at) * t);
}
