#pragma once
// Tweens of what the renderer draws: a sprite renderer's colour and alpha, a material's colours.
#include <memory>
#include <string_view>

#include "engine/tween/Tweens.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

Tween Fade(SpriteRenderer& r, float alpha, float duration);
Tween Color(SpriteRenderer& r, engine::Color to, float duration);
// A material's main colour (or a named colour property); the material is the target (kill with its address).
Tween Color(const std::shared_ptr<Material>& material, engine::Color to, float duration);
Tween Color(const std::shared_ptr<Material>& material, std::string_view property, engine::Color to,
            float duration);

}  // namespace engine::tween
