#pragma once
// The drawn size of sprite renderers: setting both sides makes the renderer sliced, one side tiled.
#include "engine/math/Vector2.h"

namespace engine {
class SpriteRenderer;
}

namespace Base {

struct SpriteRendererExtend {
    static void SetSize(engine::SpriteRenderer& r, engine::Vector2 size);
    static void SetSize(engine::SpriteRenderer& r, float x, float y) { SetSize(r, engine::Vector2(x, y)); }
    static void SetSizeX(engine::SpriteRenderer& r, float x);
    static void SetSizeY(engine::SpriteRenderer& r, float y);
};

}  // namespace Base
