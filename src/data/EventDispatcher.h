// The event bus: one long-lived component that runs every callback registered for an id, at once and in
// registration order, on the poster's call stack.
#pragma once

#include <any>

#include "data/EventDispatcherTable.h"
#include "data/EventDispatcherTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace Base {

// A listener: (sender, untyped parameter). Equal when bound to the same object and method.
using EventCallback = engine::Delegate<void(engine::Component*, std::any)>;

class EventDispatcher : public engine::Behaviour {
public:
    // The one live bus; set when the first bus is created and never cleared.
    static inline engine::Ref<EventDispatcher> Instance;

    void RegisterListener(EventID eventID, EventCallback callback);
    void PostEvent(EventID eventID, engine::Component* sender, std::any param);
    void RemoveListener(EventID eventID, const EventCallback& callback);
    void ClearAllListener();
    // Drops every unbound callback and every one whose target is gone.
    void RemoveRedundancies();

    std::size_t ListenerCount(EventID eventID) const { return _listenersDict.Count(eventID); }
    bool HasEntry(EventID eventID) const { return _listenersDict.Has(eventID); }

protected:
    void OnCreate() override;

private:
    EventDispatcherTable<EventID, EventCallback> _listenersDict;
};

}  // namespace Base
