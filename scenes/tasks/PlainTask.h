// The plain task: shows the task's name and waits for the return button. It stands in for a task whose
// own level is not in the game yet.
#pragma once

#include "engine/core/Ref.h"
#include "game/LevelsManagerBase.h"

class C_PlainTaskMananger : public LevelsManagerBase {
public:
    void StartGame() override { startCount++; }

    int startCount = 0;  // entries so far
};
