// The bedroom floor task: dirt spots and paper scraps dealt among their places, a vacuum to clear them;
// the last one gone wins the task while the vacuum is still held.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "game/C_BorderAuto.h"
#include "game/LevelsManagerBase.h"

class C_TrashFloor;
class C_Vacuum;

class C_FloorMananger : public LevelsManagerBase {
public:
    engine::Ref<C_BorderAuto> c_borderAuto;
    std::vector<engine::Ref<C_TrashFloor>> c_trashFloor;
    engine::Ref<C_Vacuum> c_vacuum;
    std::vector<engine::Ref<engine::SceneObject>> mh_mud;  // the target objects, one per target
    std::vector<engine::Vector3> l_pos;                    // places still to deal
    int _count = 0;                                        // targets still on the floor

    void StartGame() override;
    // One target is gone.
    void AddCount();
    void DoneGame();

private:
    engine::Routine IEDone();
};
