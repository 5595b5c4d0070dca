#pragma once
// Colour tweens through a renderer's property block, so the renderer's material stays shared.
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace Base {

struct MaterialPropertyBlockExtend {
    static void DOColorBlock(engine::Renderer& target, const std::string& colorName, engine::Color fromColor,
                             engine::Color toColor, float duration);
};

}  // namespace Base
