// The trash task: a bin slides in, litter pops up on random start places and every piece goes into the
// bin, one at a time; after the last one the bin slides out and the task is won.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "game/C_BorderAuto.h"
#include "levels/dragdrop/CountedLevel.h"

class C_TrashMover;

class C_TrashMananger : public dragdrop::CountedLevel {
public:
    engine::Ref<C_BorderAuto> c_borderBox;  // snaps the bin's holder to its screen edge
    std::vector<engine::Ref<C_TrashMover>> c_trashMover;
    engine::Ref<engine::Transform> mh_box;                        // the bin, sliding along its local x
    std::vector<engine::Ref<engine::SceneObject>> mh_pointStart;  // at least one per piece
    engine::Curve ac_boxMove;                                     // the bin's local x over the slide
    std::vector<engine::Ref<engine::SceneObject>> l_usedPoint;    // places still free while dealing
    int id = 0;                                                   // the next piece id to hand out
    int currentId = -1;                                           // the piece that owns the pointer; -1: any

    static constexpr float kBoxInSpeed = 1.5f;
    static constexpr float kBoxOutSpeed = 0.8f;

    void StartGame() override;

protected:
    engine::Routine IEDone() override;
    void PlaceBoxes(float step) override;

private:
    engine::Routine IEStartGame();
};
