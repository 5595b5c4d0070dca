// The slot queue of the fridge, shelf, books and cupboard levels: four items (or one per slot) wait in the
// slots, the rest in a pile; a placed item leaves the queue, the others close up and a random one from
// the pile takes the end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/LevelsManagerBase.h"
#include "levels/dragdrop/CountOff.h"
#include "levels/dragdrop/RandomPlaces.h"

namespace dragdrop {

inline constexpr int kQueueSlots = 4;

template <class M>
using Movers = std::vector<engine::Ref<M>>;
using Slots = std::vector<engine::Ref<engine::Transform>>;
template <class M>
using SendToSlot = void (M::*)(engine::Ref<engine::Transform>);

// Every item goes home into the pile; then `slots` random ones (fewer when the level has fewer items or
// slots) are dealt into the slots, which become the queue's slots.
template <class M>
void DealQueue(const Movers<M>& items, Movers<M>& pile, Movers<M>& shown, const Slots& mh_point,
               Slots& l_point, SendToSlot<M> send, std::size_t slots = kQueueSlots) {
    pile.clear();
    shown.clear();
    for (const engine::Ref<M>& item : items) {
        pile.push_back(item);
        item->StartGame();
    }
    const std::size_t deal = std::min({slots, pile.size(), mh_point.size()});
    if (l_point.size() < deal)
        l_point.resize(deal);
    for (std::size_t i = 0; i < deal; ++i) {
        shown.push_back(TakeRandom(pile));
        ((*shown.back()).*send)(mh_point[i]);
        l_point[i] = mh_point[i];
    }
}

// The placed item leaves the queue, a random pile item joins its end, and every shown item is sent to its
// slot again (those that kept their slot slide nowhere), except those whose `skip` flag is set.
template <class M>
void AdvanceQueue(const engine::Ref<M>& placed, Movers<M>& pile, Movers<M>& shown, const Slots& l_point,
                  SendToSlot<M> send, bool M::*skip = nullptr) {
    auto it = std::find(shown.begin(), shown.end(), placed);
    if (it != shown.end())
        shown.erase(it);
    if (!pile.empty())
        shown.push_back(TakeRandom(pile));
    for (std::size_t i = 0; i < shown.size() && i < l_point.size(); ++i)
        if (!skip || !((*shown[i]).*skip))
            ((*shown[i]).*send)(l_point[i]);
}

// The manager side shared by the three queue levels: a placement counts down, the last one wins.
template <class M>
class QueueLevel : public LevelsManagerBase {
protected:
    void Placed(const engine::Ref<M>& item, int& count, Movers<M>& pile, Movers<M>& shown,
                const Slots& l_point, SendToSlot<M> send, bool M::*skip = nullptr) {
        if (CountOff(count)) {
            OnDoneLevel();
            StartRoutine("IEWin", IEWin());
            return;
        }
        AdvanceQueue(item, pile, shown, l_point, send, skip);
    }
    // The level contract's win with no outro of its own.
    virtual engine::Routine IEWin() { co_await IEReturnWin(); }
};

}  // namespace dragdrop
