#pragma once
// Free functions game code uses for the current World: its services, destroying and creating objects,
// and finding components. Include the header of each service you use (Time.h, Prefs.h, ...) beside it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

inline World& world() {
    return World::current();
}
inline Time& time() {
    return World::current().time();
}
inline SceneManager& scenes() {
    return World::current().scenes();
}
inline Prefs& prefs() {
    return World::current().prefs();
}
inline Application& application() {
    return World::current().application();
}
inline Screen& screen() {
    return World::current().screen();
}
inline Random& random() {
    return World::current().random();
}
inline Clock& clock() {
    return World::current().clock();
}

// The thread-safe queue into the main thread; keep the shared_ptr to post from other threads.
inline std::shared_ptr<MainThreadQueue> mainThreadQueue() {
    return World::current().mainThreadQueue();
}
inline bool IsMainThread() {
    World* w = World::currentOrNull();
    return w && w->IsMainThread();
}

// Destroyed at the end of the frame (hooks first, then freed); null is ignored.
inline void Destroy(Object* object) {
    if (object)
        World::current().Destroy(*object);
}
inline void Destroy(Object& object) {
    World::current().Destroy(object);
}
inline void Destroy(Object* object, float delaySeconds) {
    if (object)
        World::current().Destroy(*object, delaySeconds);
}
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(static_cast<Object*>(ref.get()));
}
inline void DontDestroyOnLoad(SceneObject& object) {
    World::current().scenes().DontDestroyOnLoad(object);
}
inline void DontDestroyOnLoad(Component& c) {
    DontDestroyOnLoad(c.sceneObject());
}

// A new, empty, active object in the active scene (hooks of components added later run at once).
inline SceneObject& CreateObject(std::string name) {
    World& w = World::current();
    w.CheckMainThread("CreateObject");
    return w.scenes().GetActiveScene().CreateObject(std::move(name));
}

// Components of a type in every loaded scene (and the persistent one), in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : World::current().scenes().allScenes()) s->CollectComponents<T>(out, includeInactive);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* s : World::current().scenes().allScenes()) {
        std::vector<T*> out;
        s->CollectComponents<T>(out, includeInactive);
        if (!out.empty())
            return out.front();
    }
    return nullptr;
}

}  // namespace engine
