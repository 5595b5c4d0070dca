// Keeps inactive copies of object templates so that screens showing many equal cells reuse them: a copy
// is free while its object is inactive and in use while it is active.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Base {

// One pre-warm entry: a template and how many copies to make of it.
struct PrefAmount {
    std::shared_ptr<engine::Template> pref;
    std::int32_t amount = 0;
};

class ObjectPoolBase : public engine::Behaviour {
public:
    // A free copy moved to the placement and activated (it keeps its parent), or a new copy under the pool.
    engine::SceneObject& GetObject(const std::shared_ptr<engine::Template>& pref, engine::Vector3 position,
                                   engine::Quaternion rotation);
    // Moves the object under the pool and deactivates it; it need not have come from the pool.
    void ReleaseObject(engine::SceneObject& object);
    // Releases every live copy and forgets the destroyed ones.
    void ReleaseAll();

    // The copies of a template, dead ones included until they are met (empty when it has no pool).
    const std::vector<engine::Ref<engine::SceneObject>>& CopiesOf(const engine::Template& pref) const;

protected:
    // Pre-warms a template; none when it is missing, already pooled, or the amount is not positive.
    engine::SceneObject* CreateObject(const std::shared_ptr<engine::Template>& pref, std::int32_t amount);

    std::vector<PrefAmount> prefAmounts;

private:
    using Copies = std::vector<engine::Ref<engine::SceneObject>>;
    // Makes a new copy a child of the pool (keeping its world placement) and appends it.
    engine::SceneObject& Adopt(engine::SceneObject& copy, Copies& copies);

    std::map<std::int32_t, Copies> pools;
};

}  // namespace Base
