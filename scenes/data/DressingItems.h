// The authored dress-up items: one row per item asset, with the colour its icon and skin are drawn in.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/DressingTypes.h"

namespace scenes {

struct DressingItemRow {
    DessingType type;
    const char* id;     // asset name, item id and skin name
    const char* label;  // shown on the icon
    int starPrice;      // -1: free
    bool defaultDressing;
    engine::Color color;
};

// Every item, category by category; skeleton skins are expected under the same ids.
const std::vector<DressingItemRow>& DressingItemRows();

}  // namespace scenes
