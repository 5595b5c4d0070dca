// Listener lists of the event bus, keyed by event id: registration order, re-read length while posting.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Base {

// Callback must be copyable and equality-comparable (equal when bound to the same object and method).
template <class Key, class Callback>
class EventDispatcherTable {
public:
    void Register(Key id, Callback cb) {
        auto& list = lists_[id];
        if (!list)
            list = std::make_shared<std::vector<Callback>>();
        list->push_back(std::move(cb));
    }

    // Walks the list by position and re-reads its length before every step, so a callback added during
    // the post runs in it, and one removed before the cursor shifts the rest down. The list is held
    // alive for the post even when its entry is erased meanwhile.
    template <class... Args>
    void Post(Key id, Args&&... args) {
        auto found = lists_.find(id);
        if (found == lists_.end())
            return;
        std::shared_ptr<std::vector<Callback>> list = found->second;
        for (std::size_t i = 0; i < list->size(); ++i) {
            Callback cb = (*list)[i];  // a copy: the callback may grow the vector under us
            cb(args...);
        }
    }

    void Remove(Key id, const Callback& cb) {
        auto found = lists_.find(id);
        if (found == lists_.end())
            return;
        auto& list = *found->second;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == cb) {
                list.erase(it);
                break;
            }
        }
        if (list.empty())
            lists_.erase(found);
    }

    void Clear() { lists_.clear(); }

    // Drops every callback for which dead(cb) holds, walking each list from its end, and then the
    // entries left empty (collected first, so the map is not changed while walked).
    template <class Pred>
    void RemoveIf(Pred dead) {
        std::vector<Key> emptied;
        for (auto& [id, list] : lists_) {
            for (std::size_t i = list->size(); i-- > 0;)
                if (dead((*list)[i]))
                    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            if (list->empty())
                emptied.push_back(id);
        }
        for (const Key& id : emptied) lists_.erase(id);
    }

    bool Has(Key id) const { return lists_.count(id) != 0; }
    std::size_t Count(Key id) const {
        auto found = lists_.find(id);
        return found == lists_.end() ? 0 : found->second->size();
    }

private:
    std::map<Key, std::shared_ptr<std::vector<Callback>>> lists_;
};

}  // namespace Base
