// A target on the bedroom floor: a dirt spot (collider tagged "Mud") fades under the vacuum, a paper scrap
// ("TrashPaper") spins and is pulled to the nozzle until it is swallowed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class C_FloorMananger;

class C_TrashFloor : public engine::Behaviour {
public:
    engine::Ref<C_FloorMananger> c_floorMananger;
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    engine::Curve ac_rotete;  // the rotation value over the spin parameter
    engine::Color _color{1, 1, 1, 1};
    float _zRot = 0.0f;  // the spin parameter, 0..1

    void StartGame();
    // One vacuum frame over a spot.
    void Clear();
    // One vacuum frame over a scrap, pulled toward the nozzle point `pos`.
    void Clear(engine::Vector3 pos);

    static constexpr float kFadeFloor = 0.2f;
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kSwallowDistance = 0.04f;
    static constexpr float kSpinStep = 0.02f;
    static constexpr float kPullPerSecond = 3.0f;
    static constexpr float kStarsZStep = -0.1f;  // the stars stand this far in front

private:
    void Gone();
};
