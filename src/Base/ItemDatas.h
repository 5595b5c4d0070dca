// Generic item catalogue (a data asset): a list of items of one type with a current (selected)
// item, queries by id, name and unlock state, and the reduced save list written to the save file.
#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Base/ItemData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace Base {

namespace detail {
// The item type's own name for log lines ("ItemData", "Stage").
std::string ItemTypeName(const std::type_info& type);
// Lower case, blanks and dashes as underscores, surrounding white space trimmed.
std::string IdFromName(const std::string& name);
}  // namespace detail

template <class T>
class ItemDatas : public engine::Asset {
    static_assert(std::is_base_of_v<ItemData, T>, "catalogue items are item records");

public:
    using Item = std::shared_ptr<T>;
    using DataChangedDelegate = engine::Delegate<void(Item)>;

    std::vector<Item> list;

    static inline engine::Event<Item> OnChanged;

    virtual ~ItemDatas() = default;

    // Without a current item (or with one whose name is empty), takes the first selected and
    // owned item, else the first owned one, else the first; marks it owned and selected.
    Item current() {
        if (!_current || !_current->name || _current->name->empty()) {
            Item found = First([](const T& i) { return i.isSelected && i.isOwner; });
            if (!found) {
                found = First([](const T& i) { return i.isOwner; });
            }
            if (!found && !list.empty()) {
                found = list.front();
            }
            if (found) {
                found->isOwner = true;
                found->isSelected = true;
            }
            _current = found;
        }
        return _current;
    }

    void current(const Item& value) {
        if (value == _current) {
            return;
        }
        if (_current) {
            _current->isSelected = false;
        }
        _current = value;
        if (value) {
            value->isSelected = true;
            engine::Log::Info(detail::ItemTypeName(typeid(T)) + " Current OnChanged " +
                              value->id.value_or(""));
            OnChanged.Raise(value);
        }
    }

    // The item with the highest count (the first such).
    Item favorite() const {
        Item best;
        for (const auto& item : list) {
            if (item && (!best || item->count > best->count)) {
                best = item;
            }
        }
        return best;
    }

    void SetChanged(const Item& data) { OnChanged.Raise(data); }

    Item GetById(const std::string& id) {
        Item fallback = current();
        Item found = First([&](const T& i) { return i.id == id; });
        return found ? found : fallback;
    }

    Item GetByname(const std::string& name) {
        Item fallback = current();
        Item found = First([&](const T& i) { return i.name == name; });
        return found ? found : fallback;
    }

    // A random item in the given unlock state (other than the reference), else the current one.
    Item GetDiffirentBy(const Item& reference, bool isUnlocked) {
        Item fallback = current();
        std::vector<Item> candidates;
        for (const auto& item : list) {
            if (item && item->isUnlocked == isUnlocked && (!reference || item->id != reference->id)) {
                candidates.push_back(item);
            }
        }
        if (candidates.empty()) {
            return fallback;
        }
        return candidates[static_cast<std::size_t>(
            engine::random().Range(0, static_cast<int>(candidates.size())))];
    }

    std::vector<Item> GetAllDiffirentBy(const Item& reference) const {
        std::vector<Item> result;
        for (const auto& item : list) {
            if (item && (!reference || item->id != reference->id)) {
                result.push_back(item);
            }
        }
        Shuffle(result);
        return result;
    }

    Item GetNotUnlocked(bool random) const {
        return FirstIn(Order(random), [](const T& i) { return !i.isUnlocked; });
    }

    // With Soft as the unlock type, any unlock kind qualifies.
    Item GetNotUnlockedBy(CurrencyType unlockType, bool random) const {
        return FirstIn(Order(random), [&](const T& i) { return !i.isUnlocked && Kind(i, unlockType); });
    }
    Item GetUnlockedBy(CurrencyType unlockType, bool random) const {
        return FirstIn(Order(random), [&](const T& i) { return i.isUnlocked && Kind(i, unlockType); });
    }
    Item GetOwnerBy(CurrencyType unlockType, bool random) const {
        return FirstIn(Order(random), [&](const T& i) { return i.isOwner && Kind(i, unlockType); });
    }

    // Unlocked, paid-for or owned items, each reduced to the fields the save file keeps.
    engine::nrbf::List<ItemData> saveList() const {
        std::vector<std::shared_ptr<ItemData>> saved;
        for (const auto& item : list) {
            if (item && (item->isUnlocked || item->isOwnerPay > 0 || item->isOwner)) {
                auto s = std::make_shared<ItemData>();
                s->CopySavedStateFrom(*item);
                s->isOwnerBy = item->isOwnerBy;
                saved.push_back(std::move(s));
            }
        }
        return saved;
    }

    void UpdateFromSaveData(const engine::nrbf::List<ItemData>& saved) {
        if (!saved) {
            return;
        }
        for (const auto& s : *saved) {
            if (!s) {
                continue;
            }
            Item item = First([&](const T& i) { return i.id == s->id; });
            if (!item) {
                continue;
            }
            item->count = s->count;
            item->isOwnerBy = s->isOwnerBy;
            item->isOwnerPay = s->isOwnerPay;
            item->isSelected = s->isSelected;
            item->isUnlocked = s->isUnlocked;
            item->isOwner = s->isOwner;
        }
        if (Item c = current()) {
            c->isSelected = true;
        }
    }

    virtual void UpdateIdByName() {
        for (auto& item : list) {
            if (item) {
                item->id = detail::IdFromName(item->name.value_or(""));
            }
        }
    }

    virtual void UpdateIndex() {
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (list[k]) {
                list[k]->index = static_cast<std::int32_t>(k);
            }
        }
    }

    virtual void ResetData() {
        for (auto& item : list) {
            if (item) {
                item->count = 0;
                item->isUnlocked = false;
                item->isOwner = false;
                item->isOwnerPay = 0;
            }
        }
    }

protected:
    Item _current;

    template <class P>
    Item First(P pred) const {
        return FirstIn(list, pred);
    }

    template <class P>
    static Item FirstIn(const std::vector<Item>& items, P pred) {
        for (const auto& item : items) {
            if (item && pred(*item)) {
                return item;
            }
        }
        return nullptr;
    }

    static bool Kind(const T& item, CurrencyType unlockType) {
        return unlockType == CurrencyType::Soft || item.unlock == unlockType;
    }

    // A uniformly random permutation, drawn anew each call.
    static void Shuffle(std::vector<Item>& items) {
        for (std::size_t k = items.size(); k > 1; --k) {
            auto j = static_cast<std::size_t>(engine::random().Range(0, static_cast<int>(k)));
            std::swap(items[k - 1], items[j]);
        }
    }

    std::vector<Item> Order(bool random) const {
        std::vector<Item> items = list;
        if (random) {
            Shuffle(items);
        }
        return items;
    }
};

}  // namespace Base
