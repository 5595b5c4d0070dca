// The loft table task: the lid opens, the character's hand brings the tools one by one in a random order
// and each goes into its place in the box; then the lid closes.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "game/C_BorderAuto.h"
#include "game/CharHand.h"
#include "game/LevelsManagerBase.h"

class C_Cap;
class C_InstrumentMover;

class C_TableLoftMananger : public LevelsManagerBase {
public:
    engine::Ref<C_BorderAuto> c_handAnchor;  // snaps the hand's holder to its screen edge
    engine::Ref<C_Cap> c_cap;
    std::vector<engine::Ref<C_InstrumentMover>> c_instrument;
    engine::Ref<engine::SceneObject> mh_instrumentParent;  // where the hand holds a tool
    engine::Ref<engine::Transform> mh_hand;                // carries the hand's sprite renderer
    engine::Curve ac_handMove;                             // the hand's local y, 0 away to 1 in
    std::vector<CharHand> charHands;
    std::vector<engine::Ref<C_InstrumentMover>> l_instrument;  // not yet handed over
    int _count = 0;                                            // tools not yet placed
    engine::Vector3 startPosHand;

    static constexpr float kHandSpeed = 1.2f;

    void OnCreate() override;
    void StartGame() override;
    void ActivHand();
    void DiactivHand();
    void DoneGame();

private:
    void PlaceHand(float t);
    engine::Routine IEActivHand();
    engine::Routine IEDiactivHand();
    engine::Routine IEWin();
};
