/*
 * Gives objects random places out of the caller's own vector, which shrinks with each one dealt;
 * pass a copy if the list is needed again.
 */
#include "levels/cleaning/DealPlaces.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void DealPlaces(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                std::vector<engine::Vector3>& places) {
    for (const auto& object : objects) {
        if (places.empty())
            continue;
        const auto i = static_cast<std::size_t>(engine::random().Range(0, static_cast<int>(places.size())));
        // Places are local positions, so they must be given in the space of the object's parent.
        object->transform().SetLocalPosition(places[i]);
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
