#pragma once
// Base of everything the scene draws: enabled flag, sorting order, property block; it registers itself
// with the World's RenderRegistry while attached.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/raster/Affine2D.h"
#include "engine/render/raster/Raster.h"

namespace engine {

// One camera's frame as a renderer draws into it.
struct RenderFrame {
    Raster& raster;
    Affine2D worldToPixels;  // world x, y to pixels
};

class Renderer : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Copies the renderer's block into `block` (cleared when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }

    // Enabled, on an object active in the hierarchy and not being destroyed.
    bool isVisible() const;
    // The world-space z that orders renderers of one sorting order (farther from the camera first).
    float depth() const;
    std::uint64_t registrationOrder() const { return sequence_; }

    virtual void Draw(RenderFrame& frame) const = 0;

protected:
    void OnAttached() override;
    void OnDetached() override;
    // The object's local x, y to pixels.
    Affine2D LocalToPixels(const RenderFrame& frame) const;
    // `base` with the block's "_Color", when set, in its place.
    Color BlockColor(Color base) const;

private:
    friend class RenderRegistry;
    int sortingOrder_ = 0;
    MaterialPropertyBlock block_;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
