/*
 * Makes the first pool created the lasting one and fills it from its pre-warm list.
 */
#include "data/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Base {

void ObjectPool::OnCreate() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(sceneObject());
        // Returning here keeps a duplicate from pre-warming copies under an object being
        // destroyed.
        return;
    }
    Instance = engine::Ref<ObjectPool>(this);
    transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(sceneObject());
    for (const PrefAmount& entry : prefAmounts)
        if (entry.pref)
            CreateObject(entry.pref, entry.amount);
}

}  // namespace Base
