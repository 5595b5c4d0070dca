#pragma once
// The authored items of the wheel and paint catalogues: an item record with its thumbnail and template.
#include <memory>

#include "Base/ItemData.h"
#include "data/CatalogueAssets.h"
#include "engine/math/Color.h"

namespace Base {

struct ItemBase : ItemData {
    SpriteAsset thumbnail;
    TemplateAsset objectTemplate;
};

struct WheelBase : ItemBase {};

struct PaintBase : ItemBase {
    engine::Color color;
    std::shared_ptr<engine::Material> material;
};

}  // namespace Base
