// Base of the twenty task managers: the task's identity, the start operation the screen switch calls, and
// the shared completion step; `Level` sits at each task template's root and names its manager.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/E_Level.h"

class C_Level;

class LevelsManagerBase : public engine::Behaviour {
public:
    E_Level eLevel = E_Level::start;
    engine::Ref<C_Level> c_remuveHauseLevel;  // the task's house icon; handed back, not read

    // Called once per entry of the task: put every prop, tool, counter and marker back to its start.
    virtual void StartGame() {}

protected:
    // Slides the return button out, reports the level, stores it as done, adds a star and counts the
    // completion in the profile, in that order, all stored in this frame.
    void OnDoneLevel();
    // The end of every win routine: the celebration runs on this object, then the hand-back to the house.
    engine::Routine IEReturnWin();
};

class Level : public engine::Behaviour {
public:
    engine::Ref<LevelsManagerBase> mananger;
};
