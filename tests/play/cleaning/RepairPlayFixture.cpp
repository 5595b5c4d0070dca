/*
 * Plays the stairs, floor and loft cleaning tasks by moving the pointer and waiting, within a
 * frame limit, for the game's state to follow. Each Enter method stores its task's manager in m,
 * floor or loft, which the helpers of that task then use, so it has to come first. On the stairs
 * the order is steps, fasteners, hammer, screwdriver; in the loft it is broom, then sponge. Who
 * holds the button matters: MoveTo never presses, and some helpers return with the button still
 * down.
 */
#include "RepairPlayFixture.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_MudCleaning.h"
#include "levels/cleaning/C_Nail.h"
#include "levels/cleaning/C_Screwdriver.h"
#include "levels/cleaning/C_Spiderweb.h"
#include "levels/cleaning/C_SpongeCleaning.h"
#include "levels/cleaning/C_StepInstrument.h"
#include "levels/cleaning/C_TrashFloor.h"
#include "levels/cleaning/C_Vacuum.h"

namespace {
constexpr int kMoveFrames = 6;
}

using engine::Vector3;

void RepairPlay::Shot(const char* name) {
    if (const char* dir = std::getenv("HOUSE_SHOTS"))
        engine::WriteScreenshot(world(), std::string(dir) + "/" + name + ".png", 540, 960);
}

Vector3 RepairPlay::Here() const {
    const engine::Camera* camera = engine::Camera::main();
    return camera->ScreenToWorld({finger.position().x, finger.position().y, 0.0f});
}

void RepairPlay::PressAndMove(Vector3 from, Vector3 to) {
    finger.PressAt(from);
    for (int i = 1; i <= kMoveFrames; ++i) {
        // The cast keeps the division in floating point; in integers t would be 0 until the last
        // move. Going from x = 0 to x = 3, the moves land on 0.5, 1.0 and so on up to 3.0.
        const float t = static_cast<float>(i) / kMoveFrames;
        finger.MoveToWorld(from + (to - from) * t);
    }
}

void RepairPlay::MoveTo(Vector3 to) {
    // Starting from the pointer's present place lets calls follow one another without a jump, so a
    // held tool travels from target to target.
    const Vector3 from = Here();
    for (int i = 1; i <= kMoveFrames; ++i) {
        const float t = static_cast<float>(i) / kMoveFrames;
        finger.MoveToWorld(from + (to - from) * t);
    }
}

// Returns without waiting for the icons; LaySteps does that before its first press.
void RepairPlay::EnterStairs() {
    EnterTask(E_Level::stairs);
    m = &manager<C_StairsMananger>(E_Level::stairs);
}

C_InstrumentSelection& RepairPlay::iconOf(int id) const {
    return *m->c_instrumentSelection[static_cast<size_t>(id)];
}

C_MarkTarget& RepairPlay::mark(int i) const {
    return *m->c_nail->c_markTarget[static_cast<size_t>(i)];
}

void RepairPlay::Carry(int iconId, Vector3 to) {
    PressAndMove(iconOf(iconId).transform().position(), to);
    finger.Release();
}

void RepairPlay::LaySteps() {
    ASSERT_TRUE(RunUntil([this] { return iconOf(C_StairsMananger::kStep)._activ; }, 200));
    Shot("stairs-first");
    for (int i = 0; i < 3; ++i) {
        const Vector3 slot =
            m->c_stepInstrument->c_stepTarget[static_cast<size_t>(i)]->transform().position();
        PressAndMove(iconOf(C_StairsMananger::kStep).transform().position(), slot);
        if (i == 1)
            Shot("stairs-carrying");
        finger.Release();
        // The next step is picked up only after this one has been counted: after slot 0,
        // _idStepWork must be 1.
        ASSERT_TRUE(RunUntil([this, i] { return m->_idStepWork == i + 1; }, 60)) << "step " << i;
    }
    EXPECT_FALSE(iconOf(C_StairsMananger::kStep)._activ);
    EXPECT_TRUE(iconOf(C_StairsMananger::kNail)._activ);
}

// Works through the marks in order, so nails = 1 puts a nail on mark 0 and bolts on the others, 0
// gives bolts only, and kMarks gives nails only.
void RepairPlay::SetFasteners(int nails) {
    for (int i = 0; i < C_StairsMananger::kMarks; ++i) {
        Carry(i < nails ? C_StairsMananger::kNail : C_StairsMananger::kBolt, mark(i).transform().position());
        ASSERT_TRUE(RunUntil([this, i] { return m->_idMark == i + 1; }, 60)) << "fastener " << i;
        if (i == 2)
            Shot("stairs-fasteners");
    }
    ASSERT_TRUE(m->IsFullNail());
    // Panel 0 leaves (1 s), then panel 1 comes in (0.5 s).
    ASSERT_TRUE(RunUntil([this] { return m->mh_panel_1->localPosition().x <= 0.0f; }, 200));
    RunFrame();
}

// Needs at least one nail laid, since the hammer's icon stays inactive without one. The button
// goes down once and is released after the last nail.
void RepairPlay::HammerAll() {
    C_Hammer& hammer = *m->c_hammer;
    const Vector3 icon = iconOf(C_StairsMananger::kHammer).transform().position();
    finger.PressAt(icon);
    ASSERT_TRUE(hammer._activ) << "the press that brings the hammer out takes it up";
    while (!hammer.l_allMark.empty()) {
        const Vector3 nail = hammer.l_allMark.front()->transform().position();
        MoveTo({nail.x, nail.y - C_Hammer::kBelowNail, 0.0f});
        ASSERT_TRUE(hammer._usedInstrument);
        Shot("stairs-hammer");
        // A driven nail leaves l_allMark, so a shorter list is the sign to go on to the new front
        // one. The pointer stays still and held meanwhile.
        const size_t left = hammer.l_allMark.size();
        ASSERT_TRUE(RunUntil([&] { return hammer.l_allMark.size() < left; }, 400));
    }
    finger.Release();
}

void RepairPlay::TurnAll() {
    C_Screwdriver& screwdriver = *m->c_screwdriver;
    // The press below would come too early while the hammer is still on its way back.
    ASSERT_TRUE(RunUntil([&] { return !screwdriver._activInstrument; }, 60))
        << "the hammer's return frees it";
    finger.PressAt(iconOf(C_StairsMananger::kScrewdriver).transform().position());
    ASSERT_TRUE(screwdriver._activ);
    while (!screwdriver.l_allMark.empty()) {
        C_MarkTarget& bolt = *screwdriver.l_allMark.front();
        const Vector3 at = bolt.transform().position();
        MoveTo({at.x, at.y, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return screwdriver._used; }, 40));
        for (int frame = 0; screwdriver._used && frame < 300; ++frame) {
            // Each frame advances 0.4 radians on a circle of radius 0.5, so a full round takes
            // about 16 frames and each step is about 0.2 long. The bolt's centre was read
            // beforehand, which keeps the circle fixed.
            const float a = static_cast<float>(frame) * 0.4f;
            finger.MoveToWorld({at.x + 0.5f * std::cos(a), at.y + 0.5f * std::sin(a), 0.0f});
            if (frame == 10)
                Shot("stairs-screwdriver");
        }
        ASSERT_FALSE(screwdriver._used);
        EXPECT_TRUE(screwdriver._activ) << "the screwdriver stays in the hand after a bolt";
    }
    finger.Release();
}

void RepairPlay::EnterFloor() {
    EnterTask(E_Level::floor);
    floor = &manager<C_FloorMananger>(E_Level::floor);
    ASSERT_TRUE(RunUntil([this] { return floor->c_vacuum->_activ; }, 200));
}

void RepairPlay::TakeVacuum() {
    finger.PressAt(floor->c_vacuum->transform().position());
}

// There is no break in the loop, so a later match replaces an earlier one and the last in array
// order wins. It throws when none matches, as a reference cannot be empty.
C_TrashFloor& RepairPlay::LastMudSpot() const {
    C_TrashFloor* spot = nullptr;
    for (auto& trash : floor->c_trashFloor)
        if (trash->sceneObject().CompareTag("Mud"))
            spot = trash.get();
    if (!spot)
        throw std::runtime_error("no dirt spot on the floor");
    return *spot;
}

// Needs the button already held by TakeVacuum and leaves it held. The count is checked before each
// target, so Vacuum(4) followed by Vacuum(0) carries on with the rest, skipping targets that are
// already gone.
void RepairPlay::Vacuum(int left) {
    for (auto& trash : floor->c_trashFloor) {
        if (floor->_count <= left)
            return;
        if (!trash->sceneObject().activeSelf())
            continue;
        const Vector3 at = trash->transform().position();
        MoveTo({at.x, at.y, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return !trash->sceneObject().activeSelf(); }, 300))
            << trash->sceneObject().name();
    }
}

void RepairPlay::EnterLoft() {
    EnterTask(E_Level::cleaning);
    loft = &manager<C_CleaningMananger>(E_Level::cleaning);
    ASSERT_TRUE(RunUntil([this] { return loft->c_broom->_activ; }, 200));
}

// Starts the house itself, so it suits a test that has not entered the loft yet; Sweep expects
// EnterLoft to have run.
C_Broom& RepairPlay::TakeBroom() {
    StartHouse(RoomId::Loft);
    EnterLoft();
    C_Broom& broom = *loft->c_broom;
    finger.PressAt(broom.transform().position());
    return broom;
}

void RepairPlay::Sweep() {
    C_Broom& broom = *loft->c_broom;
    ASSERT_TRUE(RunUntil([&] { return broom._activ; }, 200));
    finger.PressAt(broom.transform().position());
    for (auto& spot : broom.c_mudCleaning) {
        if (!spot->sceneObject().activeSelf())
            continue;
        const Vector3 at = spot->transform().position();
        MoveTo({at.x, at.y, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return !spot->sceneObject().activeSelf(); }, 300));
    }
    // Only the spots are swept here; the cobwebs wait for the sponge, which Wipe takes up with a
    // press of its own.
    finger.Release();
}

// `left` is compared with the task's whole count, which stands at 5 once the broom is done:
// Wipe(3) then clears two cobwebs. The caller has to release the button, whether the loop ends or
// returns early.
void RepairPlay::Wipe(int left) {
    C_SpongeCleaning& sponge = *loft->c_spongeCleaning;
    ASSERT_TRUE(RunUntil([&] { return sponge._activ; }, 200));
    finger.PressAt(sponge.transform().position());
    for (auto& web : sponge.c_spiderweb) {
        if (loft->_count <= left)
            return;
        if (!web->sceneObject().activeSelf())
            continue;
        const Vector3 at = web->transform().position();
        MoveTo({at.x, at.y, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return !web->sceneObject().activeSelf(); }, 300));
    }
}
