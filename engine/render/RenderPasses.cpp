#include "RenderPasses.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::uint64_t RenderPasses::Add(int order, std::string name, Pass pass) {
    std::uint64_t id = nextId_++;
    Entry e{id, order, std::move(name), std::move(pass)};
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Entry& x) { return o < x.order; });
    passes_.insert(at, std::move(e));
    return id;
}

void RenderPasses::Remove(std::uint64_t id) {
    std::erase_if(passes_, [id](const Entry& e) { return e.id == id; });
}

void RenderPasses::Run(RenderContext& context) const {
    // A pass may add or remove passes; walk a copy.
    std::vector<Entry> snapshot = passes_;
    for (const Entry& e : snapshot) {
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
