// The floor task played in the "Game" scene through the real pointer path: from the house icon, the
// vacuum over every spot and scrap to the win, and left part-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RepairPlayFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/PlayerData.h"
#include "levels/cleaning/C_TrashFloor.h"
#include "levels/cleaning/C_Vacuum.h"

namespace {

using engine::Vector3;

class FloorPlayTest : public RepairPlay {
protected:
    void SetUp() override {
        StartHouse(RoomId::Bedroom);
        EnterFloor();
    }
    C_Vacuum& vacuum() { return *floor->c_vacuum; }
};

TEST_F(FloorPlayTest, FromTheIconOverEveryTargetToTheWinWhileTheVacuumIsHeld) {
    const int stars = PlayerData::StarAmount();
    Shot("floor-first");
    TakeVacuum();
    Vacuum(4);
    Shot("floor-vacuuming");
    Vacuum(0);
    EXPECT_TRUE(vacuum()._done);
    EXPECT_TRUE(vacuum()._activ) << "the win does not take the vacuum from the hand";
    EXPECT_TRUE(PlayerData::IsDoneLevel(E_Level::floor));
    finger.Hold(5);
    EXPECT_EQ(vacuum().mh_spriteRenderer->sprite(), nullptr) << "no whirl once won";
    finger.Release();
    EXPECT_FALSE(vacuum()._activ);
    WaitWin(E_Level::floor);
    ExpectWon(E_Level::floor, stars);
}

// Left with some targets gone, the task opens again with every target back, dealt among the places they
// had when it was left, and the vacuum entering afresh.
TEST_F(FloorPlayTest, LeftPartWayEveryTargetComesBackOnThePlacesItLeft) {
    TakeVacuum();
    Vacuum(6);
    finger.Release();
    std::vector<Vector3> places;
    for (auto& target : floor->mh_mud) places.push_back(target->transform().localPosition());
    LeaveTask();
    EnterFloor();
    EXPECT_EQ(floor->_count, static_cast<int>(floor->mh_mud.size()));
    EXPECT_FALSE(vacuum()._done);
    std::vector<Vector3> dealt;
    for (auto& target : floor->mh_mud) {
        EXPECT_TRUE(target->activeSelf());
        dealt.push_back(target->transform().localPosition());
    }
    auto less = [](Vector3 a, Vector3 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(places.begin(), places.end(), less);
    std::sort(dealt.begin(), dealt.end(), less);
    EXPECT_EQ(dealt, places);
    for (auto& trash : floor->c_trashFloor) EXPECT_EQ(trash->_color.a, 1.0f);

    const int stars = PlayerData::StarAmount();
    TakeVacuum();
    Vacuum(0);
    finger.Release();
    WaitWin(E_Level::floor);
    ExpectWon(E_Level::floor, stars);
}

// Won and let go, the vacuum flies back (0.5 s), rests 1 s, 64 frames at 1/64 s, and then leaves.
TEST_F(FloorPlayTest, WonVacuumRestsASecondBetweenItsReturnAndItsLeaving) {
    TakeVacuum();
    Vacuum(0);
    finger.Release();
    int still = 0;
    Vector3 last = vacuum().transform().localPosition();
    for (int frame = 0; frame < 300; ++frame) {
        RunFrame();
        const Vector3 now = vacuum().transform().localPosition();
        if (now == last)
            ++still;
        else if (still > 0)
            break;
        last = now;
    }
    EXPECT_EQ(still, 64);
}

}  // namespace
