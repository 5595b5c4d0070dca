// The kitchen table task from its house icon: the dishes onto the tray, the tray away, the rag over the
// four spots to the win; a re-entry after leaving with dishes on the tray; the wipe counts.
#include <gtest/gtest.h>

#include "KitchenPlayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/PlayerData.h"
#include "levels/cleaning/C_Dishes_3.h"

namespace {

using TablePlay = KitchenPlayTest;

TEST_F(TablePlay, FromTheIconThroughTheTrayAndTheRagToTheWin) {
    const int stars = PlayerData::StarAmount();
    EnterTable();
    Shot("table-start");
    EXPECT_FALSE(rag()._activ);

    // A miss flies back to the dish's start place; a held dish shows its ghost on the tray.
    const C_Dishes_3& first = *table().c_dishes[0];
    DragAway(first);
    ASSERT_TRUE(RunUntil([&first] { return !first.returning() && first._activ; }, 100));
    ExpectNear(first.transform().position(), first._startPos);
    finger.PressAt(first.transform().position());
    EXPECT_TRUE(first.c_target->mh_target->activeSelf());
    EXPECT_EQ(first.c_target->mh_spriteRenderer->sprite(), first.spriteRenderer->sprite());
    finger.MoveToWorld(first.c_target->mh_target->transform().position());
    Shot("table-held");
    finger.Release();
    ASSERT_TRUE(RunUntil([this] { return table()._count == 3; }, 100));
    EXPECT_EQ(first.transform().parent(), table().mh_salver.get()) << "a landed dish rides with the tray";
    EXPECT_FALSE(rag()._activ) << "no wiping before the last dish is on the tray";

    ClearTable();
    EXPECT_EQ(table()._count, 0);
    EXPECT_FLOAT_EQ(table().mh_salver->localPosition().x, table().ac_salverMover.Evaluate(0.0f)) << "gone";
    Shot("table-rag");

    for (size_t j = 0; j < table().mh_mud.size(); ++j) {
        Rub(j, 0.3f, 40);
        EXPECT_FALSE(table().mh_mud[j]->activeSelf()) << "spot " << j;
        if (j + 1 < table().mh_mud.size())
            finger.Release();
    }
    // The last wipe wins while the rag is still held: it leaves at once and the rubbing loop stops.
    EXPECT_FALSE(rag()._activ);
    EXPECT_FALSE(LoopPlaying()) << "the rubbing loop stops with the last wipe";
    finger.Release();
    ASSERT_TRUE(
        RunUntil([this] { return rag().transform().localPosition().x == C_RegKithen::kRow.outLocalX; }, 100));
    WaitWin(E_Level::tableKithen);
    ExpectWon(E_Level::tableKithen, stars);
}

// Leaving with two dishes on the tray: on the way back in every dish stands on a start place at its resting
// scale, the tray slides in empty, the spots are back and the rag waits for the last dish again.
TEST_F(TablePlay, ReEntryAfterLeavingMidwayDealsEverythingAnew) {
    EnterTable();
    const engine::Vector3 rest = table().c_dishes[0]->firstScale;
    DragToPlace(*table().c_dishes[0]);
    DragToPlace(*table().c_dishes[1]);
    ASSERT_TRUE(RunUntil([this] { return table()._count == 2; }, 100));
    LeaveTask();
    EnterTask(E_Level::tableKithen);
    ASSERT_EQ(&manager<C_TableKithenMananger>(E_Level::tableKithen), table_.get()) << "the pooled object";
    EXPECT_EQ(table()._count, 4);
    for (const auto& dish : table().c_dishes) {
        EXPECT_TRUE(dish->_activ);
        EXPECT_NE(dish->transform().parent(), table().mh_salver.get());
        EXPECT_EQ(dish->firstScale, rest) << dish->sceneObject().name();
    }
    ClearTable();

    // And with one spot wiped away: the spots come back whole, the rag waits off stage.
    Rub(0, 0.3f, 40);
    finger.Release();
    ASSERT_FALSE(table().mh_mud[0]->activeSelf());
    LeaveTask();
    EnterTask(E_Level::tableKithen);
    EXPECT_EQ(table()._count, 4);
    for (const auto& spot : table().c_mud) {
        EXPECT_TRUE(spot->sceneObject().activeSelf());
        EXPECT_EQ(spot->_color.a, 1.0f);
    }
    EXPECT_FALSE(rag()._activ);
    ExpectNear(rag().transform().position(), rag().firstPos);
    ClearTable();
    EXPECT_EQ(Rub(1, 0.3f, 40), 8);
}

// Wipe counts at a fixed delta: in float a spot is gone on its 8th accepted wipe (0.19999993 < 0.2);
// moves below 0.1 never wipe.
struct WipeCase {
    const char* name;
    float step;
    int frames;
    int wipes;  // accepted wipes when the rubbing stops
    bool gone;
};

class TableWipe : public KitchenPlayTest, public ::testing::WithParamInterface<WipeCase> {};

TEST_P(TableWipe, SpotsFadeByAcceptedWipes) {
    const WipeCase& c = GetParam();
    EnterTable();
    ClearTable();
    const C_MudKithen& spot = *table().c_mud[0];
    const int rubbed = Rub(0, c.step, c.frames);
    EXPECT_EQ(spot.sceneObject().activeSelf(), !c.gone);
    if (c.gone) {
        EXPECT_EQ(rubbed, c.wipes);
    }
    float alpha = 1.0f;
    for (int i = 0; i < c.wipes; ++i) alpha -= 0.1f;
    EXPECT_EQ(spot._color.a, alpha);
    EXPECT_EQ(table()._count, c.gone ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, TableWipe,
                         ::testing::Values(WipeCase{"GoneOnTheEighth", 0.3f, 40, 8, true},
                                           WipeCase{"SevenLeaveIt", 0.3f, 7, 7, false},
                                           // To and fro by 0.05: only the move onto the spot counts.
                                           WipeCase{"InPlace", 0.05f, 30, 1, false}),
                         [](const ::testing::TestParamInfo<WipeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
