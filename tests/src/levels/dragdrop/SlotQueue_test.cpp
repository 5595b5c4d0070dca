/*
 * Exercises the queue that feeds items into a row of slots. DealQueue splits the items between
 * shown, one per slot, and pile, the reserve; AdvanceQueue drops a placed item from shown, closes
 * the gap, refills from pile and sends the items to their slots. The fixture holds these lists,
 * and its Make has to run before Place, which works on what the deal left behind. QueueItem
 * records the calls it gets so that the tests can read them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "levels/dragdrop/SlotQueue.h"

namespace {

// A queue item that remembers its resets and the slots it was sent to.
class QueueItem : public engine::Behaviour {
public:
    int starts = 0;
    // Handed to AdvanceQueue as a pointer to member, to tell which items to leave unsent.
    bool busy = false;
    std::vector<engine::Transform*> sent;
    void StartGame() { ++starts; }
    void Send(engine::Ref<engine::Transform> slot) { sent.push_back(slot.get()); }
};

class SlotQueueTest : public engine::testing::TestWorld {
protected:
    dragdrop::Movers<QueueItem> items, pile, shown;
    dragdrop::Slots points, slots;

    // Hides TestWorld::Make, hence the qualified calls below. The deal count defaults to
    // kQueueSlots, so a queue of six slots has to pass 6 twice.
    void Make(int count, int slotCount = 4, std::size_t deal = dragdrop::kQueueSlots) {
        for (int i = 0; i < slotCount; ++i)
            points.push_back(&TestWorld::Make("Slot" + std::to_string(i)).transform());
        for (int i = 0; i < count; ++i)
            items.push_back(&TestWorld::Make("Item" + std::to_string(i)).AddComponent<QueueItem>());
        dragdrop::DealQueue(items, pile, shown, points, slots, &QueueItem::Send, deal);
    }
    void Place(size_t index, bool QueueItem::*skip = nullptr) {
        // A copy, not a reference: AdvanceQueue changes shown, and a reference into it could end
        // up naming another item or none.
        const engine::Ref<QueueItem> placed = shown.at(index);
        // Forgets the earlier sends, so whatever sent holds afterwards came from this advance.
        for (auto& i : shown) i->sent.clear();
        dragdrop::AdvanceQueue(placed, pile, shown, slots, &QueueItem::Send, skip);
    }
    // The item must have been sent to a slot since the last clear, as back() on an empty vector is
    // undefined.
    engine::Transform* LastSent(const engine::Ref<QueueItem>& item) const { return item->sent.back(); }
};

TEST_F(SlotQueueTest, DealResetsEveryItemAndShowsFourDistinctOnesInTheSlots) {
    Make(7);
    for (auto& i : items) EXPECT_EQ(i->starts, 1);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(pile.size(), 3u);
    std::set<QueueItem*> distinct;
    for (size_t i = 0; i < shown.size(); ++i) {
        distinct.insert(shown[i].get());
        EXPECT_EQ(LastSent(shown[i]), points[i].get());
    }
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(slots.size(), 4u);
}

TEST_F(SlotQueueTest, PlacingFromSlotZeroMovesTheOthersDownAndRefillsTheLastSlot) {
    Make(6);
    const auto second = shown[1], third = shown[2], fourth = shown[3];
    Place(0);
    ASSERT_EQ(shown.size(), 4u);
    // Six items less four shown leave two in the pile, and the refill takes one of them.
    EXPECT_EQ(pile.size(), 1u);
    EXPECT_EQ(shown[0], second);
    EXPECT_EQ(shown[1], third);
    EXPECT_EQ(shown[2], fourth);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(LastSent(shown[i]), slots[i].get());
}

TEST_F(SlotQueueTest, PlacingFromSlotThreeResendsTheOthersInPlace) {
    Make(6);
    const std::vector<engine::Ref<QueueItem>> before(shown.begin(), shown.begin() + 3);
    Place(3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i], before[i]);
        EXPECT_EQ(LastSent(shown[i]), slots[i].get());
    }
    EXPECT_EQ(LastSent(shown[3]), slots[3].get());
}

TEST_F(SlotQueueTest, ExactlyFourItemsNeverRefillAndTheQueueShrinks) {
    Make(4);
    EXPECT_TRUE(pile.empty());
    // With an empty pile each placement shortens the queue by one: 3, 2, 1, then none.
    for (size_t left = 3; left > 0; --left) {
        Place(0);
        EXPECT_EQ(shown.size(), left);
    }
    Place(0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(SlotQueueTest, FewerItemsThanSlotsDealWhatThereIs) {
    Make(2);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(pile.empty());
}

TEST_F(SlotQueueTest, AQueueMayDealOneItemPerSlotBeyondFour) {
    Make(9, 6, 6);
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(pile.size(), 3u);
    Place(0);
    ASSERT_EQ(shown.size(), 6u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(LastSent(shown[i]), slots[i].get());
}

// A shown item still flying to its place keeps its index but is not sent: sending would stop its flight.
TEST_F(SlotQueueTest, ReLaySkipsItemsWhoseFlagIsSet) {
    Make(6);
    // Taking out index 0 moves this item from index 2 to index 1.
    const auto flying = shown[2];
    flying->busy = true;
    Place(0, &QueueItem::busy);
    EXPECT_EQ(shown[1], flying);
    EXPECT_TRUE(flying->sent.empty());
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != flying) {
            EXPECT_EQ(LastSent(shown[i]), slots[i].get());
        }
}

}  // namespace
