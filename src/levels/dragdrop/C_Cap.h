// The lid of the loft table's box: a tap flips it open to start the tools coming; once every tool is in,
// a tap flips it shut and ends the task.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class C_TableLoftMananger;

class C_Cap : public engine::Behaviour {
public:
    engine::Ref<C_TableLoftMananger> c_tableLoftMananger;
    engine::Ref<engine::SceneObject> mh_arrowParent;
    engine::Ref<engine::SpriteRenderer> mh_capSpriteRenderer;
    std::array<std::shared_ptr<const engine::Sprite>, 2> ms_capSprite{};  // closed, open
    engine::Curve ac_moveCap;                                             // the lid's y scale over a flip
    bool _activ = false;                                                  // may be opened
    bool _doneWork = false;                                               // may be closed

    static constexpr float kArrowY = 1.2f;
    static constexpr float kArrowScale = 2.0f;
    static constexpr float kOpenSpeed = 1.5f;   // then back at kCloseSpeed
    static constexpr float kCloseSpeed = 2.0f;  // then back at kOpenSpeed

    void OnCreate() override;
    void StartGame();
    void ActivCap();
    void OnPointerDown() override;

private:
    void Tapped(int sound);
    void Scale(float t);
    // One flip: forwards through the curve at `there`, the sprite switched, back at `back`.
    engine::Routine Flip(float there, float back, int sprite);
    engine::Routine IEOpen();
    engine::Routine IEClose();

    engine::Ref<engine::BoxCollider> collider_;
};
