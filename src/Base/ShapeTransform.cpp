/*
 * Copies preset local positions onto the transforms of matching index.
 */
#include "Base/ShapeTransform.h"

namespace Base {

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<engine::Ref<engine::Transform>>* transforms) {
    if (!transforms)
        return *this;
    for (size_t i = 0; i < posList.size(); ++i) {
        // With five presets and three transforms, the last two presets go unused; surplus
        // transforms keep their positions.
        if (i >= transforms->size() || !(*transforms)[i] || !posList[i])
            continue;
        (*transforms)[i]->SetLocalPosition(posList[i]->localPosition());
    }
    return *this;
}

}  // namespace Base
