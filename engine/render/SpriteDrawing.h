#pragma once
// Drawing a sprite's authored shape: in world space through a map to pixels, or into a UI rectangle.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDrawMode.h"
#include "engine/render/raster/Affine2D.h"
#include "engine/render/raster/Raster.h"

namespace engine {

Rgba ToRgba(const Color& c);
// Component-wise product (a tint applied to a sprite's own colour).
Rgba Tinted(const Color& base, const Color& tint);

struct SpriteDraw {
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    Vector2 size{1.0f, 1.0f};  // drawn size in world units; used when sliced or tiled
    bool flipX = false;
    bool flipY = false;
    Color color{1, 1, 1, 1};  // the renderer's tint
};

// The sprite about its object's origin, `toPixels` mapping world-unit local space (y up) to pixels.
void DrawSprite(Raster& raster, const Sprite& sprite, const SpriteDraw& draw, const Affine2D& toPixels);

// The sprite stretched into `rect`; `sliced` keeps its corners and outline at `pixelsPerUnit` pixels per
// unit instead of stretching them.
void DrawSpriteInRect(Raster& raster, const Sprite& sprite, PixelRect rect, const Color& tint,
                      bool sliced = false, float pixelsPerUnit = 0.0f);

}  // namespace engine
