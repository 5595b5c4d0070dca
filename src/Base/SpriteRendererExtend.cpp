/*
 * Sets a sprite renderer's size, first switching its draw mode where needed.
 */
#include "Base/SpriteRendererExtend.h"

#include "engine/render/SpriteRenderer.h"

namespace Base {

using engine::SpriteDrawMode;

void SpriteRendererExtend::SetSize(engine::SpriteRenderer& r, engine::Vector2 size) {
    if (r.drawMode() != SpriteDrawMode::Sliced)
        r.SetDrawMode(SpriteDrawMode::Sliced);
    r.SetSize(size);
}

void SpriteRendererExtend::SetSizeX(engine::SpriteRenderer& r, float x) {
    // Only Simple is replaced, so a renderer that SetSize made Sliced stays Sliced when one side
    // is changed later.
    if (r.drawMode() == SpriteDrawMode::Simple)
        r.SetDrawMode(SpriteDrawMode::Tiled);
    r.SetSize({x, r.size().y});
}

void SpriteRendererExtend::SetSizeY(engine::SpriteRenderer& r, float y) {
    if (r.drawMode() == SpriteDrawMode::Simple)
        r.SetDrawMode(SpriteDrawMode::Tiled);
    // The width is read back and passed on unchanged.
    r.SetSize({r.size().x, y});
}

}  // namespace Base
