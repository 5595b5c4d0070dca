/*
 * Keeps a list of copies per template id and hands out the first inactive one, instantiating
 * another when all are in use. No separate free list exists: activating or deactivating a copy is
 * what takes or returns it. Copies may be destroyed elsewhere, so the lists hold references that
 * can go dead and are pruned before use.
 */
#include "data/ObjectPoolBase.h"
#include "engine/core/Transform.h"

#include <stdexcept>

namespace Base {

namespace {
void DropDead(std::vector<engine::Ref<engine::SceneObject>>& copies) {
    std::erase_if(copies, [](const engine::Ref<engine::SceneObject>& c) { return !c; });
}
}  // namespace

engine::SceneObject& ObjectPoolBase::Adopt(engine::SceneObject& copy, Copies& copies) {
    copy.transform().SetParent(&transform(), true);
    copies.emplace_back(&copy);
    return copy;
}

engine::SceneObject* ObjectPoolBase::CreateObject(const std::shared_ptr<engine::Template>& pref,
                                                  std::int32_t amount) {
    // An existing entry blocks pre-warming, even one that GetObject created or that holds no
    // copies.
    if (!pref || pools.contains(pref->instanceId()))
        return nullptr;
    Copies& copies = pools[pref->instanceId()];
    for (std::int32_t i = 0; i < amount; ++i) Adopt(engine::Instantiate(*pref), copies).SetActive(false);
    return copies.empty() ? nullptr : copies.front().get();
}

engine::SceneObject& ObjectPoolBase::GetObject(const std::shared_ptr<engine::Template>& pref,
                                               engine::Vector3 position, engine::Quaternion rotation) {
    if (!pref)
        throw std::invalid_argument("ObjectPool.GetObject needs a template");
    Copies& copies = pools[pref->instanceId()];
    // The loop below dereferences each copy, so dead references must go first.
    DropDead(copies);
    for (const auto& copy : copies) {
        if (copy->activeSelf())
            continue;
        copy->transform().SetPositionAndRotation(position, rotation);
        copy->SetActive(true);
        return *copy;
    }
    return Adopt(engine::Instantiate(*pref, position, rotation), copies);
}

void ObjectPoolBase::ReleaseObject(engine::SceneObject& object) {
    object.transform().SetParent(&transform(), true);
    object.SetActive(false);
}

void ObjectPoolBase::ReleaseAll() {
    for (auto& [id, copies] : pools) {
        DropDead(copies);
        // Releasing changes the object only, not the list being walked.
        for (const auto& copy : copies) ReleaseObject(*copy);
    }
}

const std::vector<engine::Ref<engine::SceneObject>>& ObjectPoolBase::CopiesOf(
    const engine::Template& pref) const {
    static const Copies none;
    auto it = pools.find(pref.instanceId());
    return it == pools.end() ? none : it->second;
}

}  // namespace Base
