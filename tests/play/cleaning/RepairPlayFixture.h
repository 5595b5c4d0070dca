// The "Game" scene with the cleaning and repair levels: the house navigation of the drag levels' fixture
// plus pointer helpers and each level's own moves, played through the real pointer path.
#pragma once

#include "../dragdrop/DragPlayFixture.h"
#include "engine/math/Vector3.h"
#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_CleaningMananger.h"
#include "levels/cleaning/C_FloorMananger.h"
#include "levels/cleaning/C_InstrumentSelection.h"
#include "levels/cleaning/C_MarkTarget.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/cleaning/C_TrashFloor.h"

class RepairPlay : public DragPlayTest {
protected:
    RepairPlay() = default;
    explicit RepairPlay(float fixedDelta) : DragPlayTest(fixedDelta) {}

    // Writes a screenshot at the 540 x 960 window size when HOUSE_SHOTS names a folder.
    void Shot(const char* name);
    // The pointer's world point.
    engine::Vector3 Here() const;
    // Presses at `from` and moves to `to` in a few frames, the button held.
    void PressAndMove(engine::Vector3 from, engine::Vector3 to);
    // Moves the held pointer to `to` in a few frames.
    void MoveTo(engine::Vector3 to);

    // ---- Stairs ----
    void EnterStairs();
    C_InstrumentSelection& iconOf(int id) const;
    C_MarkTarget& mark(int i) const;
    // Taps the icon, carries its item onto `to` and lets go.
    void Carry(int iconId, engine::Vector3 to);
    void LaySteps();
    // Marks 0 to nails - 1 get nails, the rest bolts; waits for the tool panel.
    void SetFasteners(int nails);
    // Takes the hammer up from its icon and drives every nail, the button held from nail to nail.
    void HammerAll();
    // Takes the screwdriver up and turns every bolt by circling over the stairs.
    void TurnAll();

    C_StairsMananger* m = nullptr;

    // ---- Floor ----
    // Enters the floor task and waits until the vacuum has slid in.
    void EnterFloor();
    // Takes the vacuum (the button held from here on).
    void TakeVacuum();
    // The floor's last dirt spot (tagged "Mud"; the others are paper scraps).
    C_TrashFloor& LastMudSpot() const;
    // With the vacuum held, clears targets (in array order) until `left` remain.
    void Vacuum(int left);

    C_FloorMananger* floor = nullptr;

    // ---- Loft cleaning ----
    // Enters the loft cleaning task and waits until the broom has slid in.
    void EnterLoft();
    // Opens the house at the loft, enters its cleaning task and takes the broom up (the button held).
    C_Broom& TakeBroom();
    // Takes the broom and sweeps every spot, then lets go.
    void Sweep();
    // Takes the sponge and wipes cobwebs (in array order) until `left` targets remain, the button held.
    void Wipe(int left);

    C_CleaningMananger* loft = nullptr;
};
