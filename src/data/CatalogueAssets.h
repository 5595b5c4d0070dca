#pragma once
// How catalogue items refer to the authored sprites and object templates they show.
#include <memory>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace Base {

using SpriteAsset = std::shared_ptr<const engine::Sprite>;
using TemplateAsset = std::shared_ptr<const engine::Template>;

}  // namespace Base
