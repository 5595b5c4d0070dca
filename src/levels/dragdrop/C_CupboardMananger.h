// The cupboard task: clothes wait in a row of home slots, the rest in a pile; each goes onto a cupboard
// shelf or onto the hanger, which slides out to be emptied after its second and fourth item.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "levels/dragdrop/SlotQueue.h"

class C_ClothesMover;
class C_ClothesTarget;

class C_CupboardMananger : public dragdrop::QueueLevel<C_ClothesMover> {
public:
    std::vector<engine::Ref<C_ClothesMover>> c_clotherMover;
    engine::Ref<C_ClothesTarget> c_clothesTarget;
    std::vector<engine::Ref<engine::Transform>> mh_point;    // the home slots, each showing one item
    engine::Ref<engine::Transform> mh_target;                // the hanger, moved along its local x
    engine::Curve ac_muveTarget;                             // the hanger's local x, 0 away to 1 in place
    std::vector<engine::Ref<C_ClothesMover>> l_allProduct;   // the pile
    std::vector<engine::Ref<C_ClothesMover>> l_usedProduct;  // shown item i waits in home slot i
    std::vector<engine::Ref<engine::Transform>> l_point;
    int _count = 0;             // items not yet put away
    int _countTarget = 0;       // hanger items since the hanger was last emptied
    int _countTargetAll = 0;    // hanger items in this game
    bool targetMoving = false;  // while set, hanger items ignore the pointer (a scene value)

    static constexpr int kHangerPlaces = 2;
    static constexpr int kLastEmptying = 5;  // no emptying once more hanger items than this have landed
    static constexpr float kHangerSpeed = 1.0f;

    void StartGame() override;
    void NextProduct(engine::Ref<engine::Transform> pos, engine::Ref<C_ClothesMover> product);
    void NextTarget();

private:
    void PlaceHanger(float step);
    engine::Routine IEActivTarget();
    engine::Routine IEDiactivTarget();
};
