/*
 * Uses up the caller's `places`, one entry for each object placed, so a caller that needs the full
 * list afterwards must pass a copy.
 */
#include "levels/cleaning/DealPlaces.h"

#include "engine/core/Transform.h"
#include "levels/dragdrop/RandomPlaces.h"

void DealPlaces(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                std::vector<engine::Vector3>& places) {
    for (const auto& object : objects) {
        if (places.empty())
            continue;
        object->transform().SetLocalPosition(dragdrop::TakeRandom(places));
    }
}
