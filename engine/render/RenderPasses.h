#pragma once
// A World service: the extra drawing passes of a frame after the scene's renderers (the UI's canvases
// register here), run by order, then by registration. Whoever adds a pass holds the returned handle.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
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

    RenderPasses();
    RenderPasses(const RenderPasses&) = delete;
    RenderPasses& operator=(const RenderPasses&) = delete;

    [[nodiscard]] Subscription Add(int order, std::string name, Pass pass);
    // Runs every pass; an exception from one is logged and the others still draw.
    void Run(RenderContext& context) const;
    bool empty() const;

private:
    struct Table;
    std::shared_ptr<Table> table_;
};

}  // namespace engine
