// The stove task: ten dishes pop in on their home points and are dragged onto the stove; then two stands
// slide in, two pots pop up on them, and placing both pots wins.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "game/LevelsManagerBase.h"

class C_Dishes_2;

class C_StoveMananger : public LevelsManagerBase {
public:
    std::vector<engine::Ref<C_Dishes_2>> c_dishes;                // ten
    std::vector<engine::Ref<C_Dishes_2>> c_dishesPots;            // two
    std::vector<engine::Ref<engine::SceneObject>> mh_point;       // the dishes' home points
    std::vector<engine::Ref<engine::SceneObject>> mh_potsParent;  // the pots' home points
    std::vector<engine::Ref<engine::Transform>> mh_pots;          // the stands that slide in
    std::vector<engine::Curve> ac_potsSatrt;                      // per stand, its local x over the slide
    std::vector<engine::Ref<engine::SceneObject>> l_point;        // points still free while dealing
    int _count = 0;  // dishes not yet placed; below zero while the pots are placed

    static constexpr float kStandsSpeed = 1.5f;

    void StartGame() override;
    void AddCount();

private:
    void PlaceStands(float step);
    engine::Routine IEPotsStart();
    engine::Routine IEWin();
};
