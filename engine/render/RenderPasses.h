#pragma once
// A World service: the extra drawing passes of a frame after the scene's renderers (the UI's canvases
// register here), run by order, then by registration.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/raster/Raster.h"

namespace engine {

// What a pass draws into: the whole target, in its pixels.
struct RenderContext {
    Raster& raster;
    int width;
    int height;
};

class RenderPasses {
public:
    static constexpr int kSceneOrder = 0;  // the scene's renderers
    static constexpr int kUiOrder = 1000;

    using Pass = std::function<void(RenderContext&)>;
    std::uint64_t Add(int order, std::string name, Pass pass);
    void Remove(std::uint64_t id);
    // Runs every pass; an exception from one is logged and the others still draw.
    void Run(RenderContext& context) const;
    bool empty() const { return passes_.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        int order;
        std::string name;
        Pass pass;
    };
    std::vector<Entry> passes_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
