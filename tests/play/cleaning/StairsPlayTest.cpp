// The stairs task played in the "Game" scene through the real pointer path: from the house icon, laying
// the steps and fasteners, hammering the nails and turning the bolts, to the win; and left part-way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RepairPlayFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "game/PlayerData.h"
#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_InstrumentSelection.h"
#include "levels/cleaning/C_MarkTarget.h"
#include "levels/cleaning/C_MudCleaning.h"
#include "levels/cleaning/C_Nail.h"
#include "levels/cleaning/C_Screwdriver.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/cleaning/C_StepInstrument.h"
#include "levels/cleaning/StairsCarrier.h"

namespace {

using engine::Vector3;

class StairsPlayTest : public RepairPlay {
protected:
    void SetUp() override {
        StartHouse(RoomId::Loft);
        EnterStairs();
    }
};

TEST_F(StairsPlayTest, FromTheIconThroughStepsFastenersAndToolsToTheWin) {
    const int stars = PlayerData::StarAmount();
    LaySteps();
    SetFasteners(4);
    HammerAll();
    TurnAll();
    EXPECT_FALSE(C_SaundMananger::mc_this->mh_LevelsSaundLong_0->isPlaying() && m->c_screwdriver->_activ)
        << "the return ends the screwdriver's loop";
    WaitWin(E_Level::stairs);
    ExpectWon(E_Level::stairs, stars);
}

// A step let go away from the free slots (here: over a laid one) falls; a tap on its icon ends the fall
// and the same press picks it up at the pointer.
TEST_F(StairsPlayTest, AStepMissingEveryFreeSlotFallsUntilItsIconIsTappedAgain) {
    ASSERT_TRUE(RunUntil([this] { return iconOf(C_StairsMananger::kStep)._activ; }, 200));
    C_StepInstrument& step = *m->c_stepInstrument;
    const Vector3 laid = step.c_stepTarget[0]->transform().position();
    Carry(C_StairsMananger::kStep, laid);
    ASSERT_TRUE(RunUntil([this] { return m->_idStepWork == 1; }, 60));
    Carry(C_StairsMananger::kStep, laid);
    RunFrames(10);
    EXPECT_EQ(m->_idStepWork, 1) << "a laid slot is no target";
    EXPECT_FALSE(step._activ);
    EXPECT_LT(step.transform().position().y, laid.y - 1.0f) << "falling";
    const Vector3 icon = iconOf(C_StairsMananger::kStep).transform().position();
    finger.PressAt(icon);
    EXPECT_TRUE(step._activ);
    EXPECT_NEAR(step.transform().position().x, Here().x, 1e-4f);
    EXPECT_NEAR(step.transform().position().y, Here().y, 1e-4f);
    const float y = step.transform().position().y;
    finger.Hold(10);
    EXPECT_EQ(step.transform().position().y, y) << "the fall has ended";
    finger.Release();
}

// Left with the screwdriver on a bolt (a release there is not read), the task starts again from rest:
// counters, panels, carriers, tools and no hint arrow left on a mark.
TEST_F(StairsPlayTest, LeftWithTheScrewdriverOnABoltItStartsAgainFromRest) {
    LaySteps();
    SetFasteners(3);
    C_Screwdriver& screwdriver = *m->c_screwdriver;
    finger.PressAt(iconOf(C_StairsMananger::kScrewdriver).transform().position());
    const Vector3 bolt = mark(3).transform().position();
    MoveTo({bolt.x, bolt.y, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return screwdriver._used; }, 40));
    finger.Release();
    ASSERT_TRUE(screwdriver._used);
    LeaveTask();
    EnterStairs();
    EXPECT_EQ(m->_idStepWork, 0);
    EXPECT_EQ(m->_idMark, 0);
    EXPECT_EQ(m->_stepInstrument, 0);
    EXPECT_FALSE(screwdriver._used);
    EXPECT_FALSE(screwdriver._activ);
    EXPECT_FALSE(m->c_hammer->_activInstrument) << "no lock carries over";
    EXPECT_TRUE(screwdriver.l_allMark.empty());
    EXPECT_EQ(m->c_nail->l_allMark.size(), 6u);
    EXPECT_EQ(m->c_stepInstrument->l_allStep.size(), 3u);
    for (auto& arrow : C_Arrows::mc_this->mh_arrow)
        EXPECT_EQ(arrow->parent(), C_Arrows::mc_this->mh_parentStart.get()) << "no hint arrow left on a mark";
    const int stars = PlayerData::StarAmount();
    LaySteps();
    SetFasteners(3);
    HammerAll();
    TurnAll();
    WaitWin(E_Level::stairs);
    ExpectWon(E_Level::stairs, stars);
}

// Bolts come with nails: until the third step the bolt icon is dim and a press on it carries nothing, so
// the steps cannot be skipped; it lights with the nail icon.
TEST_F(StairsPlayTest, TheBoltIconLightsWithTheNailIconAfterTheThirdStep) {
    ASSERT_TRUE(RunUntil([this] { return iconOf(C_StairsMananger::kStep)._activ; }, 200));
    C_InstrumentSelection& bolt = iconOf(C_StairsMananger::kBolt);
    EXPECT_FALSE(bolt._activ);
    EXPECT_EQ(bolt._color.a, 0.5f);
    for (int i = 0; i < C_StairsMananger::kMarks; ++i)
        Carry(C_StairsMananger::kBolt, mark(i).transform().position());
    RunFrames(20);
    EXPECT_EQ(m->_idMark, 0);
    EXPECT_FALSE(m->c_nail->_activ);

    LaySteps();
    EXPECT_TRUE(bolt._activ);
    ASSERT_TRUE(RunUntil([&bolt] { return bolt._color.a >= 1.0f; }, 60))
        << "it fades up as the nail icon does";
    Carry(C_StairsMananger::kBolt, mark(0).transform().position());
    ASSERT_TRUE(RunUntil([this] { return m->_idMark == 1; }, 60));
    EXPECT_EQ(mark(0)._idBolt, 1);
}

// Left while the screwdriver turns a bolt, its loop ends with the task: the house stays quiet, and the next
// task's tool loop plays.
TEST_F(StairsPlayTest, LeftWhileTurningABoltTheLoopStopsAndTheNextToolLoopPlays) {
    LaySteps();
    SetFasteners(3);
    finger.PressAt(iconOf(C_StairsMananger::kScrewdriver).transform().position());
    const Vector3 bolt = mark(3).transform().position();
    MoveTo({bolt.x, bolt.y, 0.0f});
    ASSERT_TRUE(RunUntil([this] { return m->c_screwdriver->_used; }, 40));
    MoveTo({bolt.x + 0.3f, bolt.y + 0.2f, 0.0f});
    ASSERT_EQ(LongSound(), "Screwdriver");
    finger.Release();
    LeaveTask();
    EXPECT_TRUE(LongSoundSilentFor(30.0f)) << LongSound();

    EnterLoft();
    finger.PressAt(loft->c_broom->transform().position());
    const Vector3 spot = loft->c_broom->c_mudCleaning.front()->transform().position();
    MoveTo({spot.x, spot.y, 0.0f});
    EXPECT_EQ(LongSound(), "ClearFlor");
    finger.Release();
}

// A carrier tapped again during its 0.2 s placing flight and carried towards the next target: the flight
// still holds the piece on the target it fills, so the second release lands there too. That placement is
// not counted and the piece goes back; the first counts once with what it carried, and the task is won.
struct RetapCase {
    const char* name;
    int first, second;  // the icons tapped
    Vector3 parked;

    friend void PrintTo(const RetapCase& c, std::ostream* os) { *os << c.name; }
};

class StairsRetapTest : public StairsPlayTest, public ::testing::WithParamInterface<RetapCase> {
protected:
    bool steps() const { return GetParam().first == C_StairsMananger::kStep; }
    StairsCarrier& carrier() const {
        return steps() ? static_cast<StairsCarrier&>(*m->c_stepInstrument) : *m->c_nail;
    }
    Vector3 target(int i) const {
        return steps() ? m->c_stepInstrument->c_stepTarget[static_cast<size_t>(i)]->transform().position()
                       : mark(i).transform().position();
    }
    int counted() const { return steps() ? m->_idStepWork : m->_idMark; }
    size_t freeTargets() const {
        return steps() ? m->c_stepInstrument->l_allStep.size() : m->c_nail->l_allMark.size();
    }
    // Fills every target still free, with nails for the marks, and waits for the tool panel.
    void FillTheRest() {
        for (const auto& slot : std::vector(m->c_stepInstrument->l_allStep)) {
            const int before = m->_idStepWork;
            Carry(C_StairsMananger::kStep, slot->transform().position());
            ASSERT_TRUE(RunUntil([this, before] { return m->_idStepWork > before; }, 60));
        }
        for (const auto& empty : std::vector(m->c_nail->l_allMark)) {
            const int before = m->_idMark;
            Carry(C_StairsMananger::kNail, empty->transform().position());
            ASSERT_TRUE(RunUntil([this, before] { return m->_idMark > before; }, 60));
        }
        ASSERT_TRUE(RunUntil([this] { return m->mh_panel_1->localPosition().x <= 0.0f; }, 200));
        RunFrame();
    }
};

TEST_P(StairsRetapTest, APlacementLandingOnAFilledTargetGoesBackUncounted) {
    const RetapCase& c = GetParam();
    const int stars = PlayerData::StarAmount();
    if (steps())
        ASSERT_TRUE(RunUntil([this] { return iconOf(C_StairsMananger::kStep)._activ; }, 200));
    else
        LaySteps();
    const size_t targets = freeTargets();
    Carry(c.first, target(0));
    Carry(c.second, target(1));
    ASSERT_EQ(counted(), 0) << "the first flight is still under way";
    RunFrames(30);
    EXPECT_EQ(counted(), 1);
    EXPECT_EQ(freeTargets(), targets - 1) << "the second target is still free";
    EXPECT_FALSE(carrier()._activ);
    ExpectNear(carrier().transform().localPosition(), c.parked);
    if (!steps()) {
        EXPECT_EQ(mark(0)._idBolt, c.first == C_StairsMananger::kBolt ? 1 : 0)
            << "what the first flight carried";
    }
    EXPECT_EQ(log.Count(engine::Log::kExceptionPrefix), 0);

    FillTheRest();
    if (!m->c_hammer->l_allMark.empty())
        HammerAll();
    if (!m->c_screwdriver->l_allMark.empty())
        TurnAll();
    WaitWin(E_Level::stairs);
    ExpectWon(E_Level::stairs, stars);
}

constexpr Vector3 kStepParked{-0.55f, -5.0f, 0.0f};
constexpr Vector3 kNailParked{0.0f, -5.0f, 0.0f};
INSTANTIATE_TEST_SUITE_P(Stairs, StairsRetapTest,
                         ::testing::Values(RetapCase{"Step", 0, 0, kStepParked},
                                           RetapCase{"Nail", 1, 1, kNailParked},
                                           RetapCase{"NailThenBolt", 1, 2, kNailParked},
                                           RetapCase{"BoltThenNail", 2, 1, kNailParked}),
                         [](const ::testing::TestParamInfo<RetapCase>& info) {
                             return std::string(info.param.name);
                         });

// Fastener stage done with nails on marks 0 to 3 and bolts on 4 and 5: the tools' rules.
class StairsToolsTest : public StairsPlayTest {
protected:
    void SetUp() override {
        StairsPlayTest::SetUp();
        LaySteps();
        SetFasteners(4);
    }
    C_Hammer& hammer() { return *m->c_hammer; }
    C_Screwdriver& screwdriver() { return *m->c_screwdriver; }
    // Where the hammer's head comes over a mark.
    Vector3 OverNail(int i) {
        const Vector3 at = mark(i).transform().position();
        return {at.x, at.y - C_Hammer::kBelowNail, 0.0f};
    }
    // Takes the hammer up from its icon, the button held.
    void TakeHammer() {
        finger.PressAt(iconOf(C_StairsMananger::kHammer).transform().position());
        ASSERT_TRUE(hammer()._activ);
    }
};

// Taken up again on its way back, the hammer stays in the hand and the screwdriver stays locked.
TEST_F(StairsToolsTest, TakenUpDuringItsReturnTheHammerKeepsTheOtherToolLocked) {
    TakeHammer();
    MoveTo({1.2f, -2.6f, 0.0f});  // clear of every nail, below the turning area
    finger.Release();
    RunFrames(5);
    ASSERT_FALSE(hammer()._activ) << "returning";
    finger.PressAt(hammer().mh_ray->position());
    ASSERT_TRUE(hammer()._activ) << "taken up during the return";
    ASSERT_TRUE(screwdriver()._activInstrument);
    const Vector3 held = Here();
    finger.Hold(60);  // past the end of the 0.5 s return
    EXPECT_TRUE(screwdriver()._activInstrument) << "the lock outlives the stopped return";
    EXPECT_NEAR(hammer().transform().position().x, held.x, 1e-4f) << "the return no longer moves it";
    EXPECT_NEAR(hammer().transform().position().y, held.y, 1e-4f);
}

// Let go as soon as it strikes, the hammer goes on to the fourth blow by itself, then returns.
TEST_F(StairsToolsTest, ANailTakesItsBlowsWithoutThePointerAndTheHammerThenReturns) {
    TakeHammer();
    MoveTo(OverNail(0));
    ASSERT_TRUE(hammer()._usedInstrument);
    C_MarkTarget& nail = *hammer()._usedTarget;
    finger.Release();
    EXPECT_TRUE(hammer()._activ) << "a release while driving is not read";
    ASSERT_TRUE(RunUntil([this] { return hammer().l_allMark.size() == 3u; }, 400));
    EXPECT_FALSE(hammer()._usedInstrument);
    EXPECT_FALSE(hammer()._activ) << "returning with the button up";
    EXPECT_FALSE(nail.mb_collider->enabled) << "a finished nail is no target";
    ASSERT_TRUE(RunUntil([this] { return !screwdriver()._activInstrument; }, 60));
}

// Each tool passes over the other's fasteners; while one is in use the other cannot be taken up.
TEST_F(StairsToolsTest, EachToolPassesOverTheOthersFastenersAndLocksTheOther) {
    TakeHammer();
    // Up the right edge, over the other bolt, onto a bolt.
    MoveTo({2.3f, -2.5f, 0.0f});
    MoveTo({2.3f, 1.05f, 0.0f});
    MoveTo(OverNail(4));
    EXPECT_FALSE(hammer()._usedInstrument);
    finger.Release();
    finger.PressAt(iconOf(C_StairsMananger::kScrewdriver).transform().position());
    EXPECT_FALSE(screwdriver()._activ) << "locked while the hammer returns";
    finger.Release();
    ASSERT_TRUE(RunUntil([this] { return !screwdriver()._activInstrument; }, 60));

    finger.PressAt(screwdriver().transform().position() + Vector3{0.0f, 0.7f, 0.0f});
    ASSERT_TRUE(screwdriver()._activ);
    EXPECT_TRUE(hammer()._activInstrument);
    const Vector3 nail = mark(1).transform().position();
    MoveTo({nail.x, nail.y, 0.0f});
    EXPECT_EQ(screwdriver()._usedTarget.get(), nullptr) << "a nail is no target of the screwdriver";
    finger.Release();
}

// On a bolt, a still pointer and strokes along one axis play the loop without turning it.
TEST_F(StairsToolsTest, ABoltTurnsOnlyWhileThePointerMovesAlongBothAxes) {
    ASSERT_TRUE(RunUntil([this] { return !screwdriver()._activInstrument; }, 10));
    finger.PressAt(iconOf(C_StairsMananger::kScrewdriver).transform().position());
    const Vector3 bolt = mark(4).transform().position();
    MoveTo({bolt.x, bolt.y, 0.0f});
    ASSERT_TRUE(RunUntil([this] { return screwdriver()._used; }, 40));
    finger.MoveToWorld({bolt.x, bolt.y, 0.0f});
    const float scale = mark(4).mh_bolt->localScale().x;
    finger.Hold(10);
    for (int i = 1; i <= 10; ++i) finger.MoveToWorld({bolt.x + 0.05f * static_cast<float>(i), bolt.y, 0.0f});
    for (int i = 1; i <= 10; ++i)
        finger.MoveToWorld({bolt.x + 0.5f, bolt.y + 0.05f * static_cast<float>(i), 0.0f});
    EXPECT_EQ(mark(4).mh_bolt->localScale().x, scale);
    EXPECT_TRUE(C_SaundMananger::mc_this->mh_LevelsSaundLong_0->isPlaying());
    finger.MoveToWorld({bolt.x + 0.3f, bolt.y + 0.2f, 0.0f});
    EXPECT_LT(mark(4).mh_bolt->localScale().x, scale);
}

}  // namespace
