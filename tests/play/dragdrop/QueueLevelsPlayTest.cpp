/*
 * Plays three tasks that hand out their items through a refilled queue: fridge products, loft
 * shelf objects and books. Each test starts a room, enters the task, takes a Ref to its manager,
 * then moves the finger and runs frames while reading the manager's count and queue. The count
 * falls by one per landed item, so it serves as the signal that a flight has ended. Tests that
 * play to the win read the star total before entering, because ExpectWon compares against it. The
 * Refs are tested for null in the shared loop, since a manager may go away once its last item
 * lands.
 */
#include <gtest/gtest.h>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_BookMananger.h"
#include "levels/dragdrop/C_BookMover.h"
#include "levels/dragdrop/C_FridgeMananger.h"
#include "levels/dragdrop/C_ProductMove.h"
#include "levels/dragdrop/C_ShelfMananger.h"
#include "levels/dragdrop/C_ShelfObjMuver.h"

namespace {

class QueuePlay : public DragPlayTest {
protected:
    // Places items until the count reaches 0 or the manager is gone. The pointer to member picks
    // the queue, so one loop serves managers whose queues differ in name and item type. A failed
    // ASSERT leaves this helper but not the test that called it.
    template <class Manager, class Mover>
    void PlayAll(engine::Ref<Manager> level, std::vector<engine::Ref<Mover>> Manager::*shown) {
        for (int placed = 0; level && level->_count > 0; ++placed) {
            // Looked up again on each round, because a landing changes the queue's contents.
            const auto& queue = (*level).*shown;
            ASSERT_FALSE(queue.empty());
            // The slot rotates so that different positions get used, and the modulo keeps it in
            // range as the queue changes length: placement 5 takes slot 1 of four, placement 4
            // takes slot 1 of three.
            const Mover& item = *queue[static_cast<size_t>(placed) % queue.size()];
            const int before = level->_count;
            DragToPlace(item);
            // The null test must come first: the last landing can take the manager with it, and
            // reading the count would then go through an empty Ref.
            ASSERT_TRUE(RunUntil([&level, before] { return !level || level->_count < before; }, 600))
                << "placement " << placed;
        }
    }
};

// A press picks a waiting product up at once, so a drag straight up carries it from its first frame.
TEST_F(QueuePlay, APressPicksAFridgeProductUpAndAStraightUpDragCarriesIt) {
    StartHouse(RoomId::Kitchen);
    EnterTask(E_Level::fridge);
    const C_ProductMove& item = *manager<C_FridgeMananger>(E_Level::fridge).l_usedProduct[2];
    ASSERT_TRUE(RunUntil([&item] { return item._activ; }, 600));
    // Read after the wait and before the press, since each expected position below is computed
    // from it.
    const engine::Vector3 at = item.transform().position();
    finger.PressAt(at);
    EXPECT_TRUE(item.held());
    EXPECT_EQ(item.transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f})) << "picked up full size";
    for (int i = 1; i <= 4; ++i) {
        // Four steps of 0.25 end one unit above the slot. Checking after each step catches a
        // product that lags the finger or drifts sideways, which a check at the end alone could
        // miss.
        finger.MoveToWorld({at.x, at.y + 0.25f * static_cast<float>(i), 0.0f});
        EXPECT_NEAR(item.transform().position().x, at.x, 1e-4f);
        EXPECT_NEAR(item.transform().position().y, at.y + 0.25f * static_cast<float>(i), 1e-4f) << i;
    }
    finger.Release();
}

TEST_F(QueuePlay, FridgeIsWonByDraggingEveryProductOntoItsShelf) {
    StartHouse(RoomId::Kitchen);
    const int stars = PlayerData::StarAmount();
    EnterTask(E_Level::fridge);
    engine::Ref<C_FridgeMananger> fridge(&manager<C_FridgeMananger>(E_Level::fridge));
    ASSERT_EQ(fridge->l_usedProduct.size(), 4u);
    EXPECT_EQ(fridge->l_allProduct.size(), 4u);
    // The count covers both lists: 4 products on show plus 4 in reserve make 8. After one landing
    // it is 4 plus 3, which is 7.
    EXPECT_EQ(fridge->_count, 8);

    // A miss flies home to its slot with its small home scale.
    const C_ProductMove& missed = *fridge->l_usedProduct[1];
    DragAway(missed);
    // Becoming active again marks the end of the flight home, so position and scale are read after
    // it. Queue index 1 belongs to l_point[1].
    ASSERT_TRUE(RunUntil([&missed] { return missed._activ; }, 300));
    ExpectNear(missed.transform().position(), fridge->l_point[1]->position());
    EXPECT_EQ(missed.transform().localScale(), (engine::Vector3{0.7f, 0.7f, 1.0f}));
    EXPECT_EQ(fridge->_count, 8);

    // The first placed product stays at scale 1 on its shelf with its shadow, and the queue refills.
    const C_ProductMove& first = *fridge->l_usedProduct[0];
    DragToPlace(first);
    ASSERT_TRUE(RunUntil([&fridge] { return fridge->_count == 7; }, 300));
    EXPECT_EQ(first.transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(first.mh_shadow->activeSelf());
    EXPECT_EQ(fridge->l_usedProduct.size(), 4u);
    EXPECT_EQ(fridge->l_allProduct.size(), 3u);

    PlayAll(fridge, &C_FridgeMananger::l_usedProduct);
    WaitWin(E_Level::fridge);
    ExpectWon(E_Level::fridge, stars);
    // Exactly one entry per line over the whole task: the miss and the eight placements must not
    // make a line repeat.
    for (const char* line : {"Fridge 1", "Fridge 2", "Fridge 3", "Fridge 4"})
        EXPECT_EQ(log.Count(line), 1) << line;
}

// The queue's re-lay must not revive a product that is held or flying to its shelf: each counts once.
TEST_F(QueuePlay, FridgeProductPickedUpWhileAnotherLandsIsCountedOnce) {
    StartHouse(RoomId::Kitchen);
    EnterTask(E_Level::fridge);
    engine::Ref<C_FridgeMananger> fridge(&manager<C_FridgeMananger>(E_Level::fridge));
    const C_ProductMove& a = *fridge->l_usedProduct[0];
    const C_ProductMove& b = *fridge->l_usedProduct[3];
    DragToPlace(a);
    // The first product must still be in flight here, otherwise the second would not be picked up
    // while another lands.
    ASSERT_TRUE(a.placing());
    // b is held long enough for a to land meanwhile: the queue re-lays while b is under the finger.
    const engine::Vector3 from = b.transform().position();
    // The marker's position is read before the press, so the path below runs between two fixed
    // points.
    const engine::Vector3 spot = b.c_target->mh_target->transform().position();
    finger.PressAt(from);
    // The hold has to outlast the first product's flight, or the count would not yet be 7 after
    // the loop. The share t runs from 1/30 to 1, so the last move sits exactly on the marker's x
    // and y.
    constexpr int kHoldFrames = 30;
    for (int i = 1; i <= kHoldFrames; ++i) {
        const float t = static_cast<float>(i) / kHoldFrames;
        finger.MoveToWorld({from.x + (spot.x - from.x) * t, from.y + (spot.y - from.y) * t, 0.0f});
        if (i == 5) {
            EXPECT_TRUE(b.held());
        }
    }
    EXPECT_EQ(fridge->_count, 7);  // a has landed while b was held
    finger.Release();
    ASSERT_TRUE(RunUntil([&fridge] { return fridge->_count == 6; }, 300));
    RunFrames(120);  // long past any slide the re-lays started
    EXPECT_EQ(fridge->_count, 6);
    EXPECT_FALSE(a._activ);
    EXPECT_FALSE(b._activ);
    const engine::Vector3 landed = b.transform().position();
    // Tries to drag the landed product 0.2 to the side. A product revived by the re-lay would
    // follow the finger or be counted a second time; the exact position and the count of 6 rule
    // out both.
    finger.DragWorld(landed, {landed.x + 0.2f, landed.y, 0.0f}, 4);
    RunFrames(60);
    EXPECT_EQ(fridge->_count, 6);
    EXPECT_EQ(b.transform().position(), landed);
    EXPECT_EQ(fridge->l_usedProduct.size(), 4u);
}

TEST_F(QueuePlay, LoftShelfIsWonAndPlacedObjectsStayFullSize) {
    StartHouse(RoomId::Loft);
    const int stars = PlayerData::StarAmount();
    EnterTask(E_Level::shelf);
    engine::Ref<C_ShelfMananger> shelf(&manager<C_ShelfMananger>(E_Level::shelf));
    ASSERT_EQ(shelf->l_usedObj.size(), 4u);
    // A copy of the list, taken while the manager is known to exist, because playing to the end
    // may remove the manager. The Refs in it may turn null too, so the loop after the play tests
    // each one.
    std::vector<engine::Ref<C_ShelfObjMuver>> all = shelf->c_shelfObjMuver;
    for (const auto& o : shelf->l_usedObj)
        EXPECT_EQ(o->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));

    PlayAll(shelf, &C_ShelfMananger::l_usedObj);
    for (const auto& o : all)
        if (o) {
            EXPECT_EQ(o->transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}))
                << o->sceneObject().name();
        }
    WaitWin(E_Level::shelf);
    ExpectWon(E_Level::shelf, stars);
}

TEST_F(QueuePlay, BooksAreWonOneFlightAtATime) {
    StartHouse(RoomId::Canbinet);
    const int stars = PlayerData::StarAmount();
    EnterTask(E_Level::books);
    engine::Ref<C_BookMananger> books(&manager<C_BookMananger>(E_Level::books));
    ASSERT_EQ(books->l_usedBook.size(), 4u);

    // While one book flies to its place, another cannot be taken: it stays in its slot.
    const C_BookMover& flying = *books->l_usedBook[0];
    const C_BookMover& other = *books->l_usedBook[2];
    // The other book must be ready to be taken first; otherwise its staying put would prove
    // nothing about the flight holding it back.
    ASSERT_TRUE(RunUntil([&other] { return other._activ; }, 300));
    const engine::Vector3 otherHome = other.transform().position();
    DragToPlace(flying);
    ASSERT_FALSE(books->moveDone);
    finger.DragWorld(otherHome, {0.0f, 1.0f, 0.0f}, 3);
    EXPECT_EQ(other.transform().position(), otherHome);
    // Waits for both signs, the count going from 8 to 7 and moveDone turning true, so that the
    // next book is not tried while the flight still blocks it.
    ASSERT_TRUE(RunUntil([&books] { return books->_count == 7 && books->moveDone; }, 300));
    // Sprite 1 is the shelved look; a book that missed keeps sprite 0.
    EXPECT_EQ(flying.mh_spriteRenderer->sprite(), flying.ms_sprite[1]);

    PlayAll(books, &C_BookMananger::l_usedBook);
    WaitWin(E_Level::books);
    ExpectWon(E_Level::books, stars);
}

// A book let go away from its place flies home to its slot; until it has landed no other book can be taken.
TEST_F(QueuePlay, AMissedBookFliesHomeAndHoldsTheOthersUntilItLands) {
    StartHouse(RoomId::Canbinet);
    EnterTask(E_Level::books);
    engine::Ref<C_BookMananger> books(&manager<C_BookMananger>(E_Level::books));
    const C_BookMover& missed = *books->l_usedBook[1];
    const C_BookMover& other = *books->l_usedBook[3];
    ASSERT_TRUE(RunUntil([&other] { return other._activ; }, 300));
    // Kept so that the miss can be shown to leave the count alone and the later placement to lower
    // it by exactly one.
    const int count = books->_count;
    DragAway(missed);
    EXPECT_FALSE(books->moveDone) << "flying home";
    const engine::Vector3 otherHome = other.transform().position();
    finger.DragWorld(otherHome, {0.0f, 1.0f, 0.0f}, 3);
    EXPECT_EQ(other.transform().position(), otherHome) << "held back while the missed book flies";
    ASSERT_TRUE(RunUntil([&books] { return books->moveDone; }, 300));
    ExpectNear(missed.transform().position(), books->l_point[1]->position());
    EXPECT_EQ(books->_count, count);
    EXPECT_EQ(missed.mh_spriteRenderer->sprite(), missed.ms_sprite[0]) << "not shelved";
    // The same book that was refused during the flight now goes to its place, which shows that the
    // hold ends with the landing.
    DragToPlace(other);
    ASSERT_TRUE(RunUntil([&books, count] { return books->_count == count - 1; }, 300));
}

TEST_F(QueuePlay, LeavingMidWayAndComingBackDealsTheQueueAnew) {
    StartHouse(RoomId::Kitchen);
    EnterTask(E_Level::fridge);
    engine::Ref<C_FridgeMananger> fridge(&manager<C_FridgeMananger>(E_Level::fridge));
    const C_ProductMove& placed = *fridge->l_usedProduct[0];
    DragToPlace(placed);
    ASSERT_TRUE(RunUntil([&fridge] { return fridge->_count == 7; }, 300));
    LeaveTask();
    EnterTask(E_Level::fridge);
    // The Ref taken before leaving is still valid, so the same manager and products are reused and
    // must be reset on entry: the count returns from 7 to 8, the lists to 4 and 4.
    ASSERT_TRUE(fridge);
    EXPECT_EQ(fridge->_count, 8);
    EXPECT_EQ(fridge->l_usedProduct.size(), 4u);
    EXPECT_EQ(fridge->l_allProduct.size(), 4u);
    EXPECT_FALSE(placed.placing());
    EXPECT_FALSE(placed.mh_shadow->activeSelf());
}

}  // namespace
