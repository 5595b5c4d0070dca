// Deals places to objects: each object in turn takes a uniformly drawn place of `places`, which leaves the
// pool, so no place serves twice; with the pool empty an object stays where it is.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

void DealPlaces(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                std::vector<engine::Vector3>& places);
