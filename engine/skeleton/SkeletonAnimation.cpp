/*
 * Keeps a skeletal animation registered with the world while it is attached, and draws its pose
 * with track 0's entry and its own colour in the tint.
 */
#include "SkeletonAnimation.h"

#include "engine/core/World.h"
#include "engine/skeleton/SkeletonDrawing.h"

namespace engine {

void SkeletonAnimation::OnAttached() {
    Renderer::OnAttached();
    RegisterAnimated(world(), *this);
}

void SkeletonAnimation::OnDetached() {
    UnregisterAnimated(world(), *this);
    Renderer::OnDetached();
}

void SkeletonAnimation::Draw(RenderFrame& frame) const {
    auto current = GetCurrent(0);
    DrawSkeleton(frame.raster, skeleton(), current.get(), LocalToPixels(frame),
                 BlockColor(Color::white()) * color_);
}

}  // namespace engine
