/*
 * Holds a sprite with its draw settings and passes them to DrawSprite, placed by the object's
 * transform.
 */
#include "SpriteRenderer.h"

#include "engine/render/SpriteDrawing.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    if (sprite_ && !sizeSet_)
        size_ = sprite_->size;
}

void SpriteRenderer::SetSize(Vector2 size) {
    size_ = size;
    sizeSet_ = true;
}

void SpriteRenderer::Draw(RenderFrame& frame) const {
    if (!sprite_)
        return;
    // The block's colour multiplies color_ rather than replacing it; white leaves color_
    // unchanged.
    SpriteDraw draw{drawMode_, size_, flipX_, flipY_, BlockColor(Color::white()) * color_};
    DrawSprite(frame.raster, *sprite_, draw, LocalToPixels(frame));
}

}  // namespace engine
