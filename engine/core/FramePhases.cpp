#include "engine/core/FramePhases.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::uint64_t FramePhases::Add(Phase phase, int order, std::string name, Callback callback) {
    std::uint64_t id = nextId_++;
    Entry e{id, phase, order, std::move(name), std::move(callback)};
    // Keep entries ordered by (phase, order), stable for equal keys.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), e, [](const Entry& a, const Entry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    if (running_) {
        // Inserting would shift the walk; park it at the end and resort after the walk.
        entries_.push_back(std::move(e));
    } else {
        entries_.insert(pos, std::move(e));
    }
    return id;
}

void FramePhases::Remove(std::uint64_t id) {
    for (Entry& e : entries_) {
        if (e.id == id)
            e.removed = true;
    }
    if (!running_)
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

bool FramePhases::Has(Phase phase) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.phase == phase && !e.removed; });
}

void FramePhases::Run(Phase phase) {
    ++running_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].phase != phase || entries_[i].removed)
            continue;
        Callback cb = entries_[i].callback;  // the entry may move while it runs
        try {
            cb();
        } catch (...) {
            Log::CurrentException(entries_[i].name);
        }
    }
    if (--running_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
        });
    }
}

}  // namespace engine
