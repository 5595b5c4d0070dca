#include <gtest/gtest.h>

#include <set>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/LevelPool.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_TableCabinetMananger.h"
#include "levels/dragdrop/C_TableObjMover.h"

namespace {

class StudyPlay : public DragPlayTest {
protected:
    engine::Ref<C_TableCabinetMananger> table;

    void Enter() {
        StartHouse(RoomId::Canbinet);
        EnterTask(E_Level::tableCabinet);
        table = engine::Ref<C_TableCabinetMananger>(&manager<C_TableCabinetMananger>(E_Level::tableCabinet));
    }
    void Place(const C_TableObjMover& item) {
        PlaceCounted(item, [this] { return table ? table->_count : -1; });
    }
    // Every item on a start place of its own.
    void ExpectDealt() {
        std::set<const engine::Transform*> places;
        for (const auto& item : table->c_tableObj) places.insert(item->transform().parent());
        EXPECT_EQ(places.size(), table->c_tableObj.size());
        for (const auto& place : table->mh_startTransform) places.erase(&place->transform());
        EXPECT_TRUE(places.empty());
    }
};

TEST_F(StudyPlay, EveryThingOnItsPlaceWins) {
    StartHouse(RoomId::Canbinet);
    const int stars = PlayerData::StarAmount();
    // Pressed while it still pops in, as the task opens: the first drag frame once it is ready enlarges it
    // and shows its marker.
    finger.TapAt(icon(E_Level::tableCabinet).transform().position());
    ASSERT_TRUE(RunUntil([this] { return game().levelPool->Find(E_Level::tableCabinet) != nullptr; }, 600));
    table = engine::Ref<C_TableCabinetMananger>(&manager<C_TableCabinetMananger>(E_Level::tableCabinet));
    const C_TableObjMover& early = *table->c_tableObj[0];
    // Dealt (under a start place) and half-way through its pop-in.
    ASSERT_TRUE(RunUntil(
        [this, &early] {
            return early.transform().parent() != &table->transform() &&
                   early.transform().localScale().x > 0.6f;
        },
        600));
    ASSERT_FALSE(early._activ);
    const engine::Vector3 from = early.transform().position();
    finger.PressAt(from);
    EXPECT_FALSE(early.targetActive);
    ASSERT_TRUE(RunUntil([&early] { return early._activ; }, 200));
    finger.MoveToWorld({from.x + 0.2f, from.y + 0.2f, 0.0f});
    EXPECT_TRUE(early.targetActive);
    EXPECT_EQ(early.transform().localScale(), early.firstScale * 1.5f);
    EXPECT_TRUE(early.c_target->mh_target->activeSelf());
    // Let go over the rug: it flies back to its start place at its own size, the marker hidden.
    finger.Release();
    EXPECT_FALSE(early.c_target->mh_target->activeSelf());
    EXPECT_EQ(early.transform().localScale(), early.firstScale);
    ASSERT_TRUE(RunUntil([&early] { return early._activ; }, 300));
    ExpectNear(early.transform().localPosition(), {0.0f, 0.0f, 0.0f});
    WaitSwitch();
    ASSERT_EQ(table->c_tableObj.size(), 6u);
    EXPECT_EQ(table->_count, 6);
    ExpectDealt();

    // The second try picks it up again and it lands on its marker's spot.
    const engine::Vector3 spot = early.c_target->mh_target->transform().position();
    Place(early);
    EXPECT_FALSE(early._activ);
    EXPECT_FLOAT_EQ(early.transform().position().x, spot.x);
    EXPECT_FLOAT_EQ(early.transform().position().y, spot.y);
    EXPECT_EQ(early._pos, spot);

    for (const auto& item : table->c_tableObj)
        if (!item->placing())
            Place(*item);
    WaitWin(E_Level::tableCabinet);
    ExpectWon(E_Level::tableCabinet, stars);
}

// A thing let go on another thing's place is no hit: it flies back.
TEST_F(StudyPlay, ThingDroppedOnAnotherPlaceFliesBack) {
    Enter();
    const C_TableObjMover& a = *table->c_tableObj[0];
    const C_TableObjMover& b = *table->c_tableObj[4];
    ASSERT_TRUE(RunUntil([&a] { return a._activ; }, 200));
    const engine::Vector3 other = b.c_target->mh_target->transform().position();
    finger.DragWorld(a.transform().position(), {other.x, other.y, 0.0f}, 8);
    EXPECT_TRUE(a.returning());
    ASSERT_TRUE(RunUntil([&a] { return a._activ; }, 300));
    EXPECT_EQ(table->_count, 6);
}

TEST_F(StudyPlay, LeavingMidWayAndComingBackDealsTheThingsAnew) {
    Enter();
    const C_TableObjMover& placed = *table->c_tableObj[2];
    Place(placed);
    LeaveTask();
    EnterTask(E_Level::tableCabinet);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->_count, 6);
    ExpectDealt();
    EXPECT_FALSE(placed.placing());
    Place(placed);
    EXPECT_EQ(table->_count, 5);
}

TEST_F(StudyPlay, OnlyTheLastThingWins) {
    Enter();
    ExpectWonByTheLast(E_Level::tableCabinet, 6, [this](size_t i) { Place(*table->c_tableObj.at(i)); });
}

}  // namespace
