#include <gtest/gtest.h>

#include <set>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_TrashMananger.h"
#include "levels/dragdrop/C_TrashMover.h"

namespace {

class TrashPlay : public DragPlayTest {
protected:
    engine::Ref<C_TrashMananger> trash;
    TaskSounds sounds;

    void Enter() {
        StartHouse(RoomId::Canbinet);
        EnterTask(E_Level::trash);
        trash = engine::Ref<C_TrashMananger>(&manager<C_TrashMananger>(E_Level::trash));
    }
    C_TrashMover& piece(size_t i) { return *trash->c_trashMover.at(i); }
    engine::Vector3 BinAt() const { return trash->mh_box->position(); }
    void WaitReady(const C_TrashMover& p) {
        ASSERT_TRUE(RunUntil([&p] { return p._activ; }, 600)) << p.sceneObject().name();
    }
    // Drops the piece over the bin and runs frame by frame, sampling the task sounds, until it is counted.
    void Bin(const C_TrashMover& p) {
        WaitReady(p);
        const int before = trash->_count;
        const engine::Vector3 bin = BinAt();
        finger.DragWorld(p.transform().position(), {bin.x, bin.y, 0.0f}, 8);
        sounds.Sample();
        for (int i = 0; i < 200 && trash && trash->_count == before; ++i) {
            RunFrame();
            sounds.Sample();
        }
        ASSERT_TRUE(!trash || trash->_count < before) << p.sceneObject().name();
    }
    // A drag that moves the piece when it may: true when it followed the pointer.
    bool Follows(const C_TrashMover& p) {
        const engine::Vector3 from = p.transform().position();
        const engine::Vector3 to{from.x + 0.4f, from.y + 0.3f, 0.0f};
        finger.PressAt(from);
        finger.MoveToWorld(to);
        finger.Hold(2);
        const bool followed = std::abs(p.transform().position().x - to.x) < 1e-4f;
        finger.Release();
        return followed;
    }
};

TEST_F(TrashPlay, EveryPieceIntoTheBinWinsAndTheBinLeaves) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(trash->c_trashMover.size(), 6u);
    EXPECT_EQ(trash->_count, 6);
    EXPECT_EQ(trash->currentId, -1);
    EXPECT_FLOAT_EQ(trash->mh_box->localPosition().x, trash->ac_boxMove.Evaluate(1.0f));
    std::set<const engine::Transform*> places;
    for (size_t i = 0; i < trash->c_trashMover.size(); ++i) {
        EXPECT_EQ(piece(i).id, static_cast<int>(i));
        places.insert(piece(i).transform().parent());
    }
    EXPECT_EQ(places.size(), 6u);

    // Held: enlarged, its shadow hidden, dragged at depth -5; the lock is its own.
    C_TrashMover& first = piece(3);
    WaitReady(first);
    const engine::Vector3 from = first.transform().position();
    finger.PressAt(from);
    finger.MoveToWorld({from.x + 0.5f, from.y, 0.0f});
    EXPECT_EQ(trash->currentId, 3);
    EXPECT_EQ(first.transform().localScale(), first.firstScale * 1.5f);
    EXPECT_FALSE(first.mh_trashcan->activeSelf());
    EXPECT_FLOAT_EQ(first.transform().position().z, -5.0f);
    finger.Release();  // over the floor: back to its place, the lock free at once
    EXPECT_EQ(trash->currentId, -1);
    EXPECT_TRUE(first.mh_trashcan->activeSelf());
    WaitReady(first);
    ExpectNear(first.transform().localPosition(), {0.0f, 0.0f, first._zStart});

    for (size_t i = 0; i < trash->c_trashMover.size() && trash; ++i) {
        const size_t drops = sounds.Count("DropTrash");
        Bin(piece(i));
        EXPECT_EQ(sounds.Count("DropTrash"), static_cast<int>(drops + 1)) << i;
        if (trash && trash->_count > 0) {
            EXPECT_EQ(piece(i).transform().parent(), trash->mh_box.get());
            ExpectNear(piece(i).transform().localPosition(), {0.0f, 0.0f, piece(i).ac_usedZ.Evaluate(1.0f)});
        }
    }
    // The bin slides back out before the celebration.
    ASSERT_TRUE(RunUntil([this] { return !trash || trash->mh_box->localPosition().x >= 1.0f; }, 200));
    WaitWin(E_Level::trash);
    ExpectWon(E_Level::trash, stars);
}

// One piece at a time: while one is held or flies into the bin, the others do nothing; one frame after it
// lands they react again.
TEST_F(TrashPlay, OnlyThePieceThatHoldsTheLockMoves) {
    Enter();
    C_TrashMover& a = piece(0);
    C_TrashMover& b = piece(1);
    WaitReady(a);
    WaitReady(b);
    const engine::Vector3 bHome = b.transform().position();
    finger.PressAt(a.transform().position());
    finger.MoveToWorld({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(trash->currentId, 0);
    finger.Release();
    WaitReady(a);

    const engine::Vector3 bin = BinAt();
    finger.DragWorld(a.transform().position(), {bin.x, bin.y, 0.0f}, 6);
    ASSERT_TRUE(a.placing());
    EXPECT_EQ(trash->currentId, 0);
    EXPECT_FALSE(Follows(b));
    EXPECT_EQ(b.transform().position(), bHome);
    ASSERT_TRUE(RunUntil([this] { return trash->_count == 5; }, 200));
    EXPECT_EQ(trash->currentId, 0);  // freed one frame after the count
    RunFrame();
    EXPECT_EQ(trash->currentId, -1);
    EXPECT_TRUE(Follows(b));
}

// A tap on a piece that still pops in claims the lock: that piece must be used next.
TEST_F(TrashPlay, TapOnAPoppingInPieceKeepsTheLockUntilThatPieceIsUsed) {
    StartHouse(RoomId::Canbinet);
    EnterTask(E_Level::trash);
    trash = engine::Ref<C_TrashMananger>(&manager<C_TrashMananger>(E_Level::trash));
    for (size_t i = 0; i < trash->c_trashMover.size(); ++i) WaitReady(piece(i));
    LeaveTask();
    // Coming back starts the pop-ins again; tap one while it grows.
    finger.TapAt(icon(E_Level::trash).transform().position());
    C_TrashMover& early = piece(2);
    ASSERT_TRUE(RunUntil([&early] { return !early._activ && early.transform().localScale().x > 0.5f; }, 600));
    finger.TapAt(early.transform().position());
    ASSERT_FALSE(early._activ);
    EXPECT_EQ(trash->currentId, 2);
    WaitSwitch();
    WaitReady(piece(4));
    EXPECT_FALSE(Follows(piece(4)));
    EXPECT_EQ(trash->currentId, 2);
    // Used: a miss frees the lock and the others move again.
    WaitReady(early);
    DragAway(early);
    EXPECT_EQ(trash->currentId, -1);
    EXPECT_TRUE(Follows(piece(4)));
}

// A drag catches a piece that flies back: the flight stops and it follows the pointer at depth -5.
TEST_F(TrashPlay, DragCatchesAPieceFlyingBack) {
    Enter();
    C_TrashMover& p = piece(5);
    WaitReady(p);
    const engine::Vector3 from = p.transform().position();
    finger.DragWorld(from, {from.x - 0.8f, from.y - 0.8f, 0.0f}, 6);
    RunFrames(4);
    ASSERT_TRUE(p.returning());
    const engine::Vector3 caught = p.transform().position();
    finger.PressAt(caught);
    finger.MoveToWorld({0.2f, 0.4f, 0.0f});
    EXPECT_FALSE(p.returning());
    EXPECT_TRUE(p._activ);
    finger.Hold(40);  // long past the end the flight back would have had
    ExpectNear(p.transform().position(), {0.2f, 0.4f, -5.0f});
    EXPECT_EQ(p.transform().localScale(), p.firstScale * 1.5f);
    const engine::Vector3 bin = BinAt();
    finger.MoveToWorld({bin.x, bin.y, 0.0f});
    finger.Release();
    ASSERT_TRUE(RunUntil([this] { return trash->_count == 5; }, 200));
}

// A piece in the bin takes no input: no lock, no second count, and the others keep working.
TEST_F(TrashPlay, APieceInTheBinIgnoresPressesAndDrags) {
    Enter();
    C_TrashMover& placed = piece(0);
    Bin(placed);
    RunFrame();
    ASSERT_EQ(trash->currentId, -1);
    const engine::Vector3 inBin = placed.transform().position();
    // A press and release without a drag.
    finger.TapAt(inBin);
    EXPECT_EQ(trash->currentId, -1);
    // A drag out of the bin and back in.
    const engine::Vector3 bin = BinAt();
    finger.PressAt(inBin);
    finger.MoveToWorld({-1.0f, 1.0f, 0.0f});
    finger.MoveToWorld({bin.x, bin.y, 0.0f});
    finger.Release();
    RunFrames(90);
    EXPECT_EQ(trash->_count, 5);
    EXPECT_EQ(placed.transform().position(), inBin);
    EXPECT_TRUE(Follows(piece(1)));
}

TEST_F(TrashPlay, LeavingMidWayAndComingBackStartsAfresh) {
    Enter();
    Bin(piece(0));
    WaitReady(piece(1));
    finger.PressAt(piece(1).transform().position());
    finger.MoveToWorld({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(trash->currentId, 1);
    finger.Release();
    LeaveTask();
    EnterTask(E_Level::trash);
    ASSERT_TRUE(trash);
    EXPECT_EQ(trash->_count, 6);
    EXPECT_EQ(trash->currentId, -1);
    EXPECT_EQ(trash->id, 6);
    for (size_t i = 0; i < trash->c_trashMover.size(); ++i) {
        EXPECT_EQ(piece(i).id, static_cast<int>(i));
        EXPECT_NE(piece(i).transform().parent(), trash->mh_box.get());
        EXPECT_FALSE(piece(i).placing());
    }
    Bin(piece(0));
    EXPECT_EQ(trash->_count, 5);
}

TEST_F(TrashPlay, OnlyTheLastPieceWins) {
    Enter();
    ExpectWonByTheLast(E_Level::trash, 6, [this](size_t i) { Bin(piece(i)); });
}

// The flight into the bin steps 1.2 a second, 0.01875 a frame at 1/64 s, from the release frame on: the
// drop sounds on the 27th step, the first past half-way, 26 frames after the release.
TEST_F(TrashPlay, DropSoundsOnTheFirstFramePastHalfTheFlight) {
    Enter();
    C_TrashMover& p = piece(2);
    WaitReady(p);
    const engine::Vector3 bin = BinAt();
    finger.DragWorld(p.transform().position(), {bin.x, bin.y, 0.0f}, 8);
    sounds.started.clear();
    sounds.Sample();
    int frames = 0;
    while (sounds.Count("DropTrash") == 0 && frames < 100) {
        RunFrame();
        ++frames;
        sounds.Sample();
    }
    EXPECT_EQ(frames, 26);
}

TEST_F(TrashPlay, BinSlidesInFor43FramesAndOutFor80) {
    Enter();
    ExpectBoxSlides(
        E_Level::trash, [this] { return trash->mh_box->localPosition().x; },
        [this] {
            for (size_t i = 0; i < trash->c_trashMover.size(); ++i) Bin(piece(i));
        });
}

}  // namespace
