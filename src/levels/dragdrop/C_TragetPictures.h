// The pictures task's strip of frames: slides into view with its first frame open and moves on by one
// frame after each placement, opening the next; after the last it glides back past every framed picture.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"
#include "engine/physics/BoxCollider.h"

class C_TragetPictures : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> mh_targetCollider;  // the slots, in placement order
    engine::Curve ac_work;  // the strip's local x over a slide; every slide re-keys it
    float _pos = 0.0f;      // the local x the strip is heading for
    int _count = 0;         // the newest open slot
    float startX = 0.0f;    // the strip's local x when created

    static constexpr float kSlotStep = 8.0f;
    static constexpr float kMoveSpeed = 1.0f;
    static constexpr float kDoneSpeed = 0.5f;

    void OnCreate() override;
    void StarGame();
    void MoveTarget();
    void DoneGame();

private:
    engine::BoxCollider* SlotCollider(int i) const;
    // Overlapping slides share the curve: each re-keys it from where the strip is to _pos.
    engine::Routine IESlide(float speed);
    void PlaceStrip(float step);
};
