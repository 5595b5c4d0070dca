/*
 * Gives both catalogues the same copying, resetting, unlocking, id lookup and pricing. The
 * constructor argument is the base price that ForceData scales by position. Items are held by
 * shared pointer, so a plain copy of a catalogue still shares them with its source, and Clone goes
 * through CloneOf to separate the two.
 */
#pragma once
// The wheel and paint catalogues: one family of item catalogues that differ only in their item type,
// their base price and the paints' extra authoring step.
#include <memory>
#include <string>

#include "Base/ItemDatas.h"
#include "Base/TextOf.h"
#include "data/ForcedPrice.h"
#include "data/ItemBase.h"
#include "engine/core/Log.h"

namespace Base {

template <class T>
class PartDatas : public ItemDatas<T> {
public:
    using ItemDatas<T>::list;

    int priceBase;

    explicit PartDatas(int basePrice) : priceBase(basePrice) {}

    // An independent copy of the catalogue and of its items.
    template <class Self>
    static std::shared_ptr<Self> CloneOf(const Self& self) {
        auto copy = std::make_shared<Self>(self);
        // The member-wise copy still points at the source's current item, so it is cleared and set
        // again only if that item turns up in the list.
        copy->_current = nullptr;
        for (auto& item : copy->list) {
            auto fresh = std::make_shared<T>(*item);
            // Compared by pointer before the slot is overwritten below; afterwards the match could
            // no longer be made.
            if (item == self._current)
                copy->_current = fresh;
            item = std::move(fresh);
        }
        return copy;
    }

    void ResetData() override {
        ItemDatas<T>::ResetData();
        ItemDatas<T>::UpdateIndex();
        // Runs after the base reset, so the flags end false and the count zero whatever that step
        // left in them.
        for (const auto& item : list) {
            item->isUnlocked = false;
            item->isOwner = false;
            item->isSelected = false;
            item->count = 0;
        }
    }

    void UnlockAll() {
        for (const auto& item : list) {
            item->isOwner = true;
            item->isUnlocked = true;
        }
    }

    bool TryGetById(const std::string& itemId, std::shared_ptr<T>& found) const {
        for (const auto& item : list) {
            if (item->id == itemId) {
                found = item;
                return true;
            }
        }
        // A miss clears the caller's pointer, so an earlier result does not linger.
        found = nullptr;
        return false;
    }

    void ForceData(int unlockType) {
        for (size_t i = 0; i < list.size(); ++i) {
            auto& item = *list[i];
            const int position = static_cast<int>(i);
            // The amount passed grows by odd multiples of the base price: with 250, positions 0, 1
            // and 2 pass 250, 750 and 1250.
            const auto forced = ForcedPriceAt(position, unlockType, (2 * position + 1) * priceBase);
            item.currencyType = forced.currencyType;
            item.price = forced.price;
            engine::Log::Info(TextOf(item.name) + " price: " + std::to_string(item.price) + " - " +
                              std::string(ToString(item.currencyType)));
        }
    }
};

class WheelDatas : public PartDatas<WheelBase> {
public:
    WheelDatas() : PartDatas(250) {}
    std::shared_ptr<WheelDatas> Clone() const { return CloneOf(*this); }
};

class PaintDatas : public PartDatas<PaintBase> {
public:
    PaintDatas() : PartDatas(100) {}
    std::shared_ptr<PaintDatas> Clone() const { return CloneOf(*this); }
    // Authoring: every paint takes its thumbnail's name.
    void UpdateByMaterial();
};

}  // namespace Base
