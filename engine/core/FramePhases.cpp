/*
 * Keeps all callbacks in one table sorted by phase and order, and runs a phase by walking it and
 * skipping the others. Callbacks may change the table during a walk, so removals then only mark
 * entries and additions go to the end; the outermost Run erases and sorts once it finishes. The
 * table is shared with the subscriptions handed out by Add.
 */
#include "engine/core/FramePhases.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct FramePhases::Table final : Subscription::Source {
    struct Entry {
        std::uint64_t id;
        Phase phase;
        int order;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    // Depth of Run calls in progress; a callback may start another Run, so this is a count and not
    // a flag.
    int running = 0;

    static bool Before(const Entry& a, const Entry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    }

    void Unsubscribe(std::uint64_t id) override {
        // Marking comes first because erasing during a walk would shift the indexes Run is using.
        // A marked entry is skipped even if its turn was still to come in the same walk.
        for (Entry& e : entries) {
            if (e.id == id)
                e.removed = true;
        }
        if (!running)
            std::erase_if(entries, [](const Entry& e) { return e.removed; });
    }
};

FramePhases::FramePhases() : table_(std::make_shared<Table>()) {}

Subscription FramePhases::Add(Phase phase, int order, std::string name, Callback callback) {
    Table& t = *table_;
    std::uint64_t id = t.nextId++;
    Table::Entry e{id, phase, order, std::move(name), std::move(callback)};
    if (t.running) {
        // Inserting would shift the walk; park it at the end and resort after the walk.
        t.entries.push_back(std::move(e));
    } else {
        // Ordered by (phase, order), stable for equal keys.
        auto pos = std::upper_bound(t.entries.begin(), t.entries.end(), e, Table::Before);
        t.entries.insert(pos, std::move(e));
    }
    return Subscription(table_, id);
}

bool FramePhases::Has(Phase phase) const {
    return std::any_of(table_->entries.begin(), table_->entries.end(),
                       [&](const Table::Entry& e) { return e.phase == phase && !e.removed; });
}

void FramePhases::Run(Phase phase) {
    Table& t = *table_;
    ++t.running;
    // The count is fixed up front, so entries appended by callbacks are not visited in this walk.
    size_t n = t.entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (t.entries[i].phase != phase || t.entries[i].removed)
            continue;
        Callback cb = t.entries[i].callback;  // the entry may move while it runs
        try {
            cb();
        } catch (...) {
            Log::CurrentException(t.entries[i].name);
        }
    }
    if (--t.running == 0) {
        // New entries were parked behind older ones, so a stable sort keeps registration order
        // among equal keys.
        std::erase_if(t.entries, [](const Table::Entry& e) { return e.removed; });
        std::stable_sort(t.entries.begin(), t.entries.end(), Table::Before);
    }
}

}  // namespace engine
