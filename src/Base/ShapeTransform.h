#pragma once
// Places child objects on preset positions: the local position of each preset goes to the transform of the
// same index.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Base {

class ShapeTransform : public engine::Behaviour {
public:
    std::vector<int> steps;
    std::vector<engine::Ref<engine::Transform>> posList;

    int totalPos() const { return static_cast<int>(posList.size()); }
    // Unset entries (and a missing list) are skipped.
    ShapeTransform& SetChildPos(const std::vector<engine::Ref<engine::Transform>>* transforms);
};

}  // namespace Base
