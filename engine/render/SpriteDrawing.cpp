/*
 * Draws sprites through an affine map for world space, or fitted to a pixel rectangle for UI. Both
 * ways tint the colours, build a ShapeStyle, draw the shape and then pass to DrawLabel, so text
 * lands on top. Where a map is passed, geometry stays in sprite units and the map does the
 * scaling; without one, lengths are turned into pixels first.
 */
#include "SpriteDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/raster/Text.h"

namespace engine {

Rgba ToRgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

Rgba Tinted(const Color& base, const Color& tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

namespace {

// `lengthScale` is 1 where a map scales the shape later, and pixels per unit where the box is
// already in pixels.
ShapeStyle StyleOf(const Sprite& sprite, float lengthScale, const Color& tint) {
    ShapeStyle style;
    style.kind = sprite.shape;
    style.cornerRadius = sprite.cornerRadius * lengthScale;
    style.outlineWidth = sprite.outlineWidth * lengthScale;
    style.outlineColor = Tinted(sprite.outlineColor, tint);
    return style;
}

// The label in the middle of the pixel bounds of `box` under `toPixels`.
void DrawLabel(Raster& raster, const Sprite& sprite, PixelRect box, const Affine2D& toPixels,
               const Color& tint) {
    if (sprite.label.empty())
        return;
    // Only the centre and a mean scale are taken from the map, so the text stays upright and
    // unmirrored on a rotated or flipped sprite.
    Point2 centre = toPixels.Apply({box.x + box.w * 0.5f, box.y + box.h * 0.5f});
    // A map stretching 4 by 1 gives a text scale of 2.
    float scale = toPixels.MeanScale();
    // With no label size, a 3 x 1.5 box at scale 100 gets 1.5 / 3 * 100 = 50 pixel text.
    float size = (sprite.labelSize > 0.0f ? sprite.labelSize : std::min(box.w, box.h) / 3.0f) * scale;
    // Written as a negation so that NaN is rejected along with sizes under one pixel.
    if (!(size >= 1.0f))
        return;
    float w = box.w * scale, h = box.h * scale;
    TextStyle style{.size = size, .anchor = TextAnchor::MiddleCenter, .wrap = true};
    if (sprite.labelPlate.a > 0.0f) {
        // A quarter em of margin round the lines, kept inside the shape's own bounds.
        const TextExtent text = MeasureText(sprite.label, style, w);
        const float pw = std::min(w, text.width + size * 0.5f), ph = std::min(h, text.height + size * 0.25f);
        ShapeStyle plate{.kind = ShapeKind::RoundedRectangle, .cornerRadius = std::min(pw, ph) * 0.3f};
        raster.DrawShape(plate, {centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph},
                         Tinted(sprite.labelPlate, tint));
    }
    DrawText(raster, sprite.label, Tinted(sprite.labelColor, tint), style,
             {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h});
}

}  // namespace

void DrawSprite(Raster& raster, const Sprite& sprite, const SpriteDraw& draw, const Affine2D& toPixels) {
    const Vector2 own = sprite.size;
    const Vector2 drawn = draw.mode == SpriteDrawMode::Simple ? own : draw.size;
    // Zero and NaN sizes draw nothing; negative ones pass and mirror below.
    if (!(std::fabs(drawn.x) > 0.0f) || !(std::fabs(drawn.y) > 0.0f))
        return;
    const Affine2D flip = Affine2D::Scale(draw.flipX ? -1.0f : 1.0f, draw.flipY ? -1.0f : 1.0f);
    // The flip acts first, about the local origin, which is where the pivot sits.
    const Affine2D map = toPixels * flip;
    const Rgba fill = Tinted(sprite.color, draw.color);
    // A negative size mirrors, as a negative scale would.
    const Affine2D mirror = Affine2D::Scale(drawn.x < 0 ? -1.0f : 1.0f, drawn.y < 0 ? -1.0f : 1.0f);
    const float w = std::fabs(drawn.x), h = std::fabs(drawn.y);
    // A 2 x 4 sprite with pivot (0.5, 0) spans x -1..1 and y 0..4.
    const PixelRect box{-sprite.pivot.x * w, -sprite.pivot.y * h, w, h};
    // A flip and a negative size on the same axis cancel out.
    const Affine2D full = map * mirror;
    // Tiling divides by the sprite's own size, so a sprite without a positive one is drawn as a
    // single shape.
    if (draw.mode != SpriteDrawMode::Tiled || !(own.x > 0.0f) || !(own.y > 0.0f)) {
        raster.DrawShape(StyleOf(sprite, 1.0f, draw.color), box, fill, full);
        DrawLabel(raster, sprite, box, full, draw.color);
        return;
    }
    // Tiles of the sprite's own size from the box's bottom-left corner; bounded so a tiny sprite on a huge
    // size cannot stall the frame.
    const int across = static_cast<int>(std::ceil(w / own.x)), up = static_cast<int>(std::ceil(h / own.y));
    // Widened before multiplying, as the product of two ints could overflow. 64 x 64 tiles are
    // still drawn singly.
    if (static_cast<long long>(across) * up > 4096) {
        raster.DrawShape(StyleOf(sprite, 1.0f, draw.color), box, fill, full);
        return;
    }
    const ShapeStyle style = StyleOf(sprite, 1.0f, draw.color);
    for (int j = 0; j < up; ++j) {
        for (int i = 0; i < across; ++i) {
            // Counts are rounded up: a 2.5 wide box with 1 wide tiles gets three columns, the last
            // reaching 0.5 past the edge, hence the box passed along with each tile.
            PixelRect tile{box.x + i * own.x, box.y + j * own.y, own.x, own.y};
            raster.DrawShape(style, tile, fill, full, &box);
        }
    }
    // One label for the whole box, not one per tile.
    DrawLabel(raster, sprite, box, full, draw.color);
}

void DrawSpriteInRect(Raster& raster, const Sprite& sprite, PixelRect rect, const Color& tint, bool sliced,
                      float pixelsPerUnit) {
    if (!(rect.w > 0.0f) || !(rect.h > 0.0f))
        return;
    const Rgba fill = Tinted(sprite.color, tint);
    // Sprites without a positive size also come here, which keeps them from the divisions below.
    if (sliced || !(sprite.size.x > 0.0f) || !(sprite.size.y > 0.0f)) {
        float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : sprite.pixelsPerUnit;
        raster.DrawShape(StyleOf(sprite, ppu, tint), rect, fill);
        DrawLabel(raster, sprite, rect, {}, tint);
        return;
    }
    // Sprite space (y up, origin at the bottom left) stretched onto the rect (y down).
    const PixelRect box{0, 0, sprite.size.x, sprite.size.y};
    const float sx = rect.w / sprite.size.x, sy = rect.h / sprite.size.y;
    // For a rect at y 10 of height 50 and a sprite 2 high, sy is 25: sprite y 0 maps to 60, the
    // rect's bottom, and y 2 to 10, its top.
    const Affine2D map{sx, 0, 0, -sy, rect.x, rect.y + rect.h};
    raster.DrawShape(StyleOf(sprite, 1.0f, tint), box, fill, map);
    DrawLabel(raster, sprite, box, map, tint);
}

}  // namespace engine
