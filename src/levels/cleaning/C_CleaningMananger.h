// The loft cleaning task: the broom sweeps the four floor spots, then the sponge wipes the five cobwebs;
// the fifth cobweb wins the task.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/C_BorderAuto.h"
#include "game/LevelsManagerBase.h"

class C_SpongeCleaning;
class C_Broom;

class C_CleaningMananger : public LevelsManagerBase {
public:
    engine::Ref<C_BorderAuto> c_borderAuto;
    engine::Ref<C_SpongeCleaning> c_spongeCleaning;
    engine::Ref<C_Broom> c_broom;
    std::vector<engine::Ref<engine::SceneObject>> mh_mud;  // the spot objects; 0 to 3 shown at start
    engine::Ref<engine::Transform> bongesTf;               // the cobwebs' parent
    int _count = 0;                                        // targets still to clean

    static constexpr int kTargets = 9;  // four spots and five cobwebs
    static constexpr int kShownSpots = 4;

    void StartGame() override;
    // One target is gone.
    void AddCount();
    void DoneGame();

private:
    engine::Routine IEDone();
};
