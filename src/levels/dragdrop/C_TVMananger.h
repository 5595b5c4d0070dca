// The TV task: DVDs pop up on random start places and go into their slots, dealt among the shelf's places
// beside two DVDs that stand there already; then the player's button starts the film and wins.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/LevelsManagerBase.h"

class C_DVDMover;
class C_DVDButton;

class C_TVMananger : public LevelsManagerBase {
public:
    std::vector<engine::Ref<C_DVDMover>> c_DVDMover;
    engine::Ref<C_DVDButton> c_dvdButton;
    std::vector<engine::Ref<engine::SceneObject>> mh_pointStart;   // at least one per DVD
    engine::Ref<engine::SceneObject> mh_pointStart_0;              // a DVD starting here shows its held look
    std::vector<engine::Ref<engine::SceneObject>> mh_pointTarget;  // shelf places: slots + 2 at least
    std::array<engine::Ref<engine::SceneObject>, 2> mh_dvdUsed;    // the DVDs already on the shelf
    std::vector<engine::Ref<engine::SceneObject>> mh_target;       // the empty slots
    std::vector<engine::Ref<engine::SceneObject>> l_pointStart;
    std::vector<engine::Ref<engine::SceneObject>> l_pointTarget;
    int _count = 0;  // DVDs not yet placed

    static constexpr float kSlotZ = -0.1f;
    static constexpr float kClicksAfterWin = 2.0f;  // seconds

    void StartGame() override;
    void Count();
    void DoneGame();

private:
    engine::Routine IEDone();
};
