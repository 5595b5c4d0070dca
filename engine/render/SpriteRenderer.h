#pragma once
// Draws a sprite at its object's transform: colour with alpha, flip, sorting order, and a draw mode
// (simple, sliced, tiled) with a drawn size that can be read and set.

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDrawMode.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // Null shows nothing. The drawn size follows the sprite until a size is set.
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The drawn size in world units (used by the sliced and tiled modes).
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    void Draw(RenderFrame& frame) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
    bool sizeSet_ = false;
};

}  // namespace engine
