/*
 * Keeps drawing passes sorted by order and runs them against one target. Add files a pass under a
 * new id, and the returned subscription is made from that id and the table, whose Unsubscribe
 * erases the entry.
 */
#include "RenderPasses.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct RenderPasses::Table final : Subscription::Source {
    struct Entry {
        std::uint64_t id;
        int order;
        std::string name;
        Pass pass;
    };
    std::vector<Entry> passes;
    std::uint64_t nextId = 1;

    void Unsubscribe(std::uint64_t id) override {
        std::erase_if(passes, [id](const Entry& e) { return e.id == id; });
    }
};

RenderPasses::RenderPasses() : table_(std::make_shared<Table>()) {}

Subscription RenderPasses::Add(int order, std::string name, Pass pass) {
    Table& t = *table_;
    std::uint64_t id = t.nextId++;
    Table::Entry e{id, order, std::move(name), std::move(pass)};
    // upper_bound places a pass after those of equal order, which keeps registration order among
    // them.
    auto at = std::upper_bound(t.passes.begin(), t.passes.end(), order,
                               [](int o, const Table::Entry& x) { return o < x.order; });
    t.passes.insert(at, std::move(e));
    return Subscription(table_, id);
}

bool RenderPasses::empty() const {
    return table_->passes.empty();
}

void RenderPasses::Run(RenderContext& context) const {
    // A pass may add or remove passes; walk a copy.
    std::vector<Table::Entry> snapshot = table_->passes;
    // A pass removed during the run is still called this time; an added one waits for the next
    // Run.
    for (const Table::Entry& e : snapshot) {
        try {
            if (e.pass)
                e.pass(context);
        } catch (const std::exception& ex) {
            Log::Exception(ex, "render pass " + e.name);
        } catch (...) {
            Log::Exception("render pass " + e.name + " threw");
        }
    }
}

}  // namespace engine
