// The manager side of the drag levels that count their placements down: the placement that leaves none
// completes the level and starts its win routine.
#pragma once

#include "engine/core/Routine.h"
#include "game/LevelsManagerBase.h"
#include "levels/dragdrop/CountOff.h"

namespace dragdrop {

class CountedLevel : public LevelsManagerBase {
public:
    int _count = 0;  // items not yet placed

    // An item has landed.
    void AddCount() {
        if (CountOff(_count)) {
            OnDoneLevel();
            DoneGame();
        }
    }
    void DoneGame() { StartRoutine("IEDone", IEDone()); }

protected:
    // The level's outro, ending in the contract's win.
    virtual engine::Routine IEDone() { co_await IEReturnWin(); }

    // Levels whose boxes slide in at the start and out before the win: PlaceBoxes puts them at a step of
    // their curves; the slides run the step from 0 up (or from 1 down) at `speed` steps a second.
    virtual void PlaceBoxes(float step) { (void)step; }
    engine::Routine IESlideBoxes(bool in, float speed);
};

}  // namespace dragdrop
