/*
 * Plays the loft table task with a simulated finger: opening the lid starts the paw handing out
 * tools, each tool is dragged to its compartment, and a last tap on the lid wins. The helpers
 * share one reference to the task's manager, which must be set after the task is entered and
 * before any helper runs. Progress is read from the manager's own fields while frames run up to a
 * limit, so a task that stalls ends the wait instead of hanging the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "DragPlayFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/C_Arrows.h"
#include "game/DressingData.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_Cap.h"
#include "levels/dragdrop/C_InstrumentMover.h"
#include "levels/dragdrop/C_TableLoftMananger.h"

namespace {

class TableLoftPlay : public DragPlayTest {
protected:
    // The wait for the win tests this reference before using it, because the manager may be gone
    // by then.
    engine::Ref<C_TableLoftMananger> table;

    void Enter() {
        StartHouse(RoomId::Loft);
        EnterTask(E_Level::tableLoft);
        table = engine::Ref<C_TableLoftMananger>(&manager<C_TableLoftMananger>(E_Level::tableLoft));
    }
    C_Cap& lid() { return *table->c_cap; }
    bool LidTakesTaps() { return lid().GetComponent<engine::BoxCollider>()->enabled; }
    // One arrow is shared through C_Arrows, so its parent tells whether it points at the lid.
    const engine::Transform& arrow() { return *C_Arrows::mc_this->mh_arrow[0]; }
    void TapLid() { finger.TapAt(lid().mh_arrowParent->transform().position()); }

    // The tool now in the paw, once it is ready there.
    C_InstrumentMover& ToolInHand() {
        C_InstrumentMover* held = nullptr;
        EXPECT_TRUE(RunUntil(
            [this, &held] {
                // Being active is not enough: the tool must also hang under the paw's
                // mh_instrumentParent. Placed tools sit under their own mh_parentStart again and
                // so never match.
                for (const auto& t : table->c_instrument)
                    if (t->_activ && t->transform().parent() == &table->mh_instrumentParent->transform())
                        held = t.get();
                return held != nullptr;
            },
            400));
        return *held;
    }
    // Frames from pressing the lid until the paw is sent for the first tool.
    int OpenLid() {
        // The list of waiting tools shrinks when one is drawn for the paw, which marks the end of
        // the opening.
        const size_t waiting = table->l_instrument.size();
        finger.PressAt(lid().mh_arrowParent->transform().position());
        finger.Release();
        // Counting starts at 1, so a result of 75 means 74 passes of the loop. A lid that never
        // opens gives 400.
        int frames = 1;
        while (table->l_instrument.size() == waiting && frames < 400) {
            RunFrame();
            ++frames;
        }
        return frames;
    }
    void PlaceEvery() {
        while (table->_count > 0) {
            C_InstrumentMover& tool = ToolInHand();
            // Waiting for the count to fall keeps the next search from starting while this tool is
            // still on its way.
            const int before = table->_count;
            DragToPlace(tool);
            ASSERT_TRUE(RunUntil([this, before] { return table->_count < before; }, 100));
        }
    }
};

TEST_F(TableLoftPlay, LidOpensThePawBringsEveryToolOnceAndTheLidClosesToWin) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(table->c_instrument.size(), 6u);
    EXPECT_EQ(arrow().parent(), &lid().mh_arrowParent->transform());
    Shot("tableLoft-start");

    // Open: 43 steps forwards at 1.5 and 32 back at 2 before the paw is sent.
    EXPECT_EQ(OpenLid(), 75);
    EXPECT_EQ(lid().mh_capSpriteRenderer->sprite(), lid().ms_capSprite[1]);
    EXPECT_FALSE(LidTakesTaps());
    EXPECT_NE(arrow().parent(), &lid().mh_arrowParent->transform());

    // A tool dropped on another tool's compartment flies back into the waiting paw.
    C_InstrumentMover& first = ToolInHand();
    Shot("tableLoft-hand");
    const engine::Vector3 inHand = first.transform().position();
    EXPECT_EQ(inHand, first._usedPos);
    // The wrong compartment must belong to a different tool. This choice relies on Hammer being
    // entry 0: if it is in hand entry 1 is used, otherwise entry 0.
    const C_InstrumentMover* other =
        first.sceneObject().name() == "Hammer" ? table->c_instrument[1].get() : table->c_instrument[0].get();
    const engine::Vector3 wrongCell = other->c_target->mh_target->transform().position();
    finger.PressAt(inHand);
    finger.MoveToWorld({wrongCell.x, wrongCell.y, 0.0f});
    Shot("tableLoft-held");
    finger.Release();
    EXPECT_TRUE(first.returning());
    ASSERT_TRUE(RunUntil([&first] { return first._activ; }, 100));
    EXPECT_EQ(first.transform().position().x, inHand.x);  // back in the paw, still at drag depth
    EXPECT_EQ(first.transform().position().y, inHand.y);
    EXPECT_FLOAT_EQ(table->mh_hand->localPosition().y, table->ac_handMove.Evaluate(1.0f));
    // A miss must not count as a placement.
    EXPECT_EQ(table->_count, 6);

    // The lid cannot be tapped while tools are handed; every tool comes exactly once and stays put.
    std::multiset<std::string> handed;
    while (table->_count > 0) {
        C_InstrumentMover& tool = ToolInHand();
        handed.insert(tool.sceneObject().name());
        TapLid();
        EXPECT_FALSE(lid()._doneWork);
        const int before = table->_count;
        DragToPlace(tool);
        ASSERT_TRUE(RunUntil([this, before] { return table->_count < before; }, 100));
        EXPECT_EQ(tool.transform().parent(), &tool.mh_parentStart->transform());
    }
    EXPECT_EQ(handed.size(), 6u);
    EXPECT_EQ(std::set<std::string>(handed.begin(), handed.end()).size(), 6u);

    // Once the paw has left, the arrow is back on the lid and a tap shuts it.
    ASSERT_TRUE(RunUntil([this] { return lid()._doneWork; }, 100));
    EXPECT_FLOAT_EQ(table->mh_hand->localPosition().y, table->ac_handMove.Evaluate(0.0f));
    EXPECT_TRUE(LidTakesTaps());
    EXPECT_EQ(arrow().parent(), &lid().mh_arrowParent->transform());
    Shot("tableLoft-done");
    for (const auto& t : table->c_instrument)
        ExpectNear(t->transform().position(), t->c_target->pos.front() + t->c_target->transform().position());
    TapLid();
    EXPECT_FALSE(lid()._doneWork);
    EXPECT_FALSE(LidTakesTaps());
    // The empty check comes first because lid() reads through the reference.
    ASSERT_TRUE(RunUntil(
        [this] { return !table || lid().mh_capSpriteRenderer->sprite() == lid().ms_capSprite[0]; }, 200));
    WaitWin(E_Level::tableLoft);
    ExpectWon(E_Level::tableLoft, stars);
}

TEST_F(TableLoftPlay, ThePawWearsThePickedCharactersSpriteAndKeepsItsOwnOtherwise) {
    Enter();
    const engine::SpriteRenderer& paw = *table->mh_hand->sceneObject().GetComponent<engine::SpriteRenderer>();
    const auto own = paw.sprite();  // nothing picked: no entry matches
    for (const CharHand& h : table->charHands) EXPECT_NE(own, h.sp);
    for (const char* character : {"Panda", "Kitten"}) {
        // The task is already open here, so it is left before the pick changes and entered again
        // for the paw to take the new sprite.
        LeaveTask();
        DressingData::SetPickedCharacter(character);
        EnterTask(E_Level::tableLoft);
        const CharHand* expected = nullptr;
        for (const CharHand& h : table->charHands)
            if (Name(h.characterType) == character)
                expected = &h;
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(paw.sprite(), expected->sp) << character;
    }
}

TEST_F(TableLoftPlay, ComingBackAfterLeavingMidWayParksEveryToolAndShutsTheLid) {
    Enter();
    OpenLid();
    C_InstrumentMover& placed = ToolInHand();
    DragToPlace(placed);
    ASSERT_TRUE(RunUntil([this] { return table->_count == 5; }, 100));
    LeaveTask();
    EnterTask(E_Level::tableLoft);
    // The reference from the first visit is used again on purpose: leaving midway keeps the same
    // manager, which has to reset itself.
    ASSERT_TRUE(table);
    EXPECT_EQ(table->_count, 6);
    // The waiting list must be refilled as well as the count, or the paw would run out of tools
    // before the count reached zero.
    EXPECT_EQ(table->l_instrument.size(), 6u);
    EXPECT_EQ(table->mh_hand->localPosition(), table->startPosHand);
    EXPECT_TRUE(lid()._activ);
    EXPECT_TRUE(LidTakesTaps());
    EXPECT_EQ(lid().mh_capSpriteRenderer->sprite(), lid().ms_capSprite[0]);
    for (const auto& t : table->c_instrument) {
        EXPECT_EQ(t->transform().parent(), &t->mh_parentStart->transform());
        EXPECT_FALSE(t->_activ);
    }
    // A full second round shows that the reset state can still be played through to a win.
    OpenLid();
    PlaceEvery();
    ASSERT_TRUE(RunUntil([this] { return lid()._doneWork; }, 100));
    TapLid();
    WaitWin(E_Level::tableLoft);
    EXPECT_TRUE(PlayerData::IsDoneLevel(E_Level::tableLoft));
}

// The paw's first tool is drawn from all that wait: over entries seeded 1 to 24 each of the six comes
// first at least once (a draw that keeps to the array's order, or leaves out its last, cannot).
TEST_F(TableLoftPlay, EveryToolIsSometimesHandedFirst) {
    StartHouse(RoomId::Loft);
    std::set<std::string> first;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        EnterTask(E_Level::tableLoft);
        table = engine::Ref<C_TableLoftMananger>(&manager<C_TableLoftMananger>(E_Level::tableLoft));
        // Seeding comes after the entry and before the lid opens, so random numbers used while
        // entering cannot shift the first draw, and each seed gives the same tool on every run.
        engine::random().InitState(seed);
        OpenLid();
        first.insert(ToolInHand().sceneObject().name());
        LeaveTask();
    }
    EXPECT_EQ(first.size(), 6u);
}

}  // namespace
