/*
 * Turns a skeleton's slot data and current slot states into shapes on a raster. The rectangle form
 * measures the slots, derives a scale and origin from that box, and hands over to the plain form,
 * which does the drawing.
 */
#include "SkeletonDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/SpriteDrawing.h"

namespace engine {

PixelRect SkeletonBounds(const SkeletonData& data) {
    // Without slots the extremes below would stay at their start values and give a negative size,
    // so a unit box stands in.
    if (data.slots.empty())
        return {-0.5f, 0.0f, 1.0f, 1.0f};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const SlotData& s : data.slots) {
        x0 = std::min(x0, s.x - s.width * 0.5f), x1 = std::max(x1, s.x + s.width * 0.5f);
        y0 = std::min(y0, s.y - s.height * 0.5f), y1 = std::max(y1, s.y + s.height * 0.5f);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawSkeleton(Raster& raster, const Skeleton& skeleton, const TrackEntry* current,
                  const Affine2D& toPixels, const Color& tint) {
    const SkeletonData& data = skeleton.Data();
    float lift = 0.0f;
    if (current != nullptr && current->Bob() != 0.0f) {
        // A raised cosine: no lift at phase 0, the full Bob at 0.5, and none again at 1, so loops
        // join smoothly.
        lift = current->Bob() * 0.5f * (1.0f - std::cos(current->Phase() * 2.0f * std::numbers::pi_v<float>));
    }
    const auto& slots = skeleton.Slots();
    for (std::size_t i = 0; i < data.slots.size() && i < slots.size(); ++i) {
        if (!slots[i].visible)
            continue;
        const SlotData& s = data.slots[i];
        const ShapeStyle style{s.shape, s.cornerRadius, 0.0f, {}};
        const Rgba c = slots[i].color;
        raster.DrawShape(style, {s.x - s.width * 0.5f, s.y - s.height * 0.5f + lift, s.width, s.height},
                         Tinted(Color(c.r, c.g, c.b, c.a), tint), toPixels);
    }
}

void DrawSkeletonInRect(Raster& raster, const Skeleton& skeleton, const TrackEntry* current, PixelRect rect,
                        const Color& tint) {
    const PixelRect b = SkeletonBounds(skeleton.Data());
    // Written as negated comparisons so that NaN sizes are turned away too, before the divisions.
    if (!(rect.w > 0.0f) || !(rect.h > 0.0f) || !(b.w > 0.0f) || !(b.h > 0.0f))
        return;
    const float usable = rect.h;
    // The tighter axis decides: a 2 by 4 box in a 100 by 100 rect gives min(50, 25) = 25.
    const float scale = std::min(rect.w / b.w, usable / b.h);
    const float originX = rect.x + rect.w * 0.5f - (b.x + b.w * 0.5f) * scale;
    // The y scale is negative, so this puts b.y on the rect's bottom edge: with bottom 100, scale
    // 25 and b.y -1 the origin is 75, and -1 maps to 75 + 25 = 100.
    const float originY = rect.y + usable + b.y * scale;
    DrawSkeleton(raster, skeleton, current, Affine2D{scale, 0, 0, -scale, originX, originY}, tint);
}

}  // namespace engine
