// The room-complete sequence's choice of the next room: the nearest unfinished one, a tie going down.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "game/C_DoneRoom.h"
#include "game/PlayerData.h"

namespace {

struct NextRoomCase {
    std::vector<int> done;  // completed rooms, the just finished one included
    int finished;
    int next;
};

class NextRoomTest : public engine::testing::TestWorld, public ::testing::WithParamInterface<NextRoomCase> {};

TEST_P(NextRoomTest, PicksTheNearestUnfinishedRoom) {
    const NextRoomCase& c = GetParam();
    PlayerData::DoneRooms();
    for (int room : c.done) PlayerData::AddDoneRoom(room);
    auto& doneRoom = Make("DoneRoom").AddComponent<C_DoneRoom>();
    EXPECT_EQ(doneRoom.f_SetID(c.finished), c.next);
}

INSTANTIATE_TEST_SUITE_P(Rooms, NextRoomTest,
                         ::testing::Values(NextRoomCase{{0}, 0, 1},  // only rooms above are left
                                           NextRoomCase{
                                               {0, 2, 4}, 2, 1},  // rooms 1 and 3 left: the tie goes down
                                           NextRoomCase{{1, 2, 3, 0}, 0, 4},     // only the loft is left
                                           NextRoomCase{{4}, 4, 3},              // only rooms below are left
                                           NextRoomCase{{1, 2}, 2, 3},           // 3 is one up, 0 two down
                                           NextRoomCase{{0, 1, 2, 3, 4}, 3, 3},  // nothing left: stay
                                           NextRoomCase{{2, 3, 4}, 4, 1}));

TEST(DoneRoomOffsets, CountCompleteRoomsToTheFirstIncompleteOne) {
    const C_DoneRoom::Rooms rooms{true, false, true, true, false};
    EXPECT_EQ(C_DoneRoom::f_GetUpOffset(rooms, 2), 2);
    EXPECT_EQ(C_DoneRoom::f_GetDownOffset(rooms, 2), 1);
    EXPECT_EQ(C_DoneRoom::f_GetUpOffset(rooms, 1), 0) << "an incomplete start room is its own answer";
    EXPECT_EQ(C_DoneRoom::f_GetDownOffset(rooms, 0), 0) << "nothing incomplete below";
    EXPECT_EQ(C_DoneRoom::f_GetUpOffset({true, true, true, true, true}, 1), 0);
}

class DoneRoomCreation : public engine::testing::TestWorld {};

// A sequence cut short in an earlier scene leaves the flag down; a new scene's sequence object raises it.
TEST_F(DoneRoomCreation, RaisesTheSwitchFlagAndReadsTheStoredRooms) {
    C_DoneRoom::m_doneWorkRoom = false;
    PlayerData::DoneRooms();
    PlayerData::AddDoneRoom(3);
    PlayerData::DoneRoomCnt(1);
    auto& doneRoom = Make("DoneRoom").AddComponent<C_DoneRoom>();
    EXPECT_TRUE(C_DoneRoom::m_doneWorkRoom);
    EXPECT_EQ(doneRoom.doneRoomCnt, 1);
    EXPECT_EQ(doneRoom.rooms(), (C_DoneRoom::Rooms{false, false, false, true, false}));
    EXPECT_EQ(doneRoom.totalRoom, 3) << "the scene sets the real count";
}

}  // namespace
