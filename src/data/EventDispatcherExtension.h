// The static entry points game code uses to reach the bus, with the calling component as sender.
#pragma once

#include <any>

#include "data/EventDispatcher.h"

namespace Base {

class EventDispatcherExtension {
public:
    EventDispatcherExtension() = delete;

    // These three raise MissingEventDispatcherError when no bus is alive.
    static void RegisterListener(engine::Component* sender, EventID eventID, EventCallback callback);
    static void PostEvent(engine::Component* sender, EventID eventID, std::any param);
    static void RemoveListener(engine::Component* sender, EventID eventID, const EventCallback& callback);
    // Parameterless post: does nothing when no bus is alive.
    static void PostEvent(engine::Component* sender, EventID eventID);
};

}  // namespace Base
