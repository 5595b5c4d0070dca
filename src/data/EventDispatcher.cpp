/*
 * Claims the single bus slot for the first component created and passes the register, post and
 * remove calls on to the listener table. The table does the ordering and the walking, so this
 * class adds only lifetime.
 */
#include "data/EventDispatcher.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Base {

void EventDispatcher::OnCreate() {
    if (Instance && Instance.get() != this) {
        // A second bus takes its whole scene object with it, and Instance keeps pointing at the
        // first.
        engine::Destroy(sceneObject());
        return;
    }
    Instance = engine::Ref<EventDispatcher>(this);
    transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(sceneObject());
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    _listenersDict.Register(eventID, std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, engine::Component* sender, std::any param) {
    // Passed as an lvalue, so each listener receives its own copy of the parameter.
    _listenersDict.Post(eventID, sender, param);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    _listenersDict.Remove(eventID, callback);
}

void EventDispatcher::ClearAllListener() {
    _listenersDict.Clear();
}

void EventDispatcher::RemoveRedundancies() {
    _listenersDict.RemoveIf([](const EventCallback& cb) { return !cb.callable(); });
}

}  // namespace Base
