#pragma once
// How catalogue items refer to the authored sprites and object templates they show.
#include <memory>

#include "engine/core/Assets.h"

namespace Base {

using SpriteAsset = std::shared_ptr<const engine::Sprite>;
using TemplateAsset = std::shared_ptr<const engine::Template>;

}  // namespace Base
