/*
 * Gives every paint that has a thumbnail that thumbnail's name; other paints keep theirs.
 */
#include "data/PartDatas.h"

#include "engine/render/Sprite.h"

namespace Base {

void PaintDatas::UpdateByMaterial() {
    for (const auto& paint : list) {
        if (paint->thumbnail)
            paint->name = paint->thumbnail->name;
    }
}

}  // namespace Base
