#pragma once
// How catalogue items refer to the authored sprites, materials and object templates they show.
#include <memory>

#include "engine/core/Template.h"

namespace engine {
struct Sprite;
class Material;
}  // namespace engine

namespace Base {

using SpriteAsset = std::shared_ptr<const engine::Sprite>;
using TemplateAsset = std::shared_ptr<const engine::Template>;

}  // namespace Base
