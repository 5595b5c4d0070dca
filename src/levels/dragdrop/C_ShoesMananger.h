// The shoes task: shoes pop up on random start places, the rack's places are dealt anew among candidate
// positions each run, and each shoe is dragged onto its own place; placing the last one wins.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "levels/dragdrop/CountedLevel.h"

class C_ShoesMover;

class C_ShoesMananger : public dragdrop::CountedLevel {
public:
    std::vector<engine::Ref<C_ShoesMover>> c_shoesMover;
    std::vector<engine::Ref<engine::Transform>> mh_targetTransform;   // the places, each with its collider
    std::vector<engine::Ref<engine::SceneObject>> mh_startTransform;  // at least one per shoe
    std::vector<engine::Vector3> l_target;                            // candidates still free while dealing
    std::vector<engine::Ref<engine::SceneObject>> l_startPos;         // start places still free
    std::vector<engine::Vector3> _targetPos;  // candidate local positions, at least one per place

    void StartGame() override;
};
