/*
 * Looks the bus up afresh on each call and forwards to it, swapping sender and id into the order
 * the bus expects. Registering and removing ignore the sender, because the callback alone
 * identifies a listener.
 */
#include "data/EventDispatcherExtension.h"

namespace Base {

namespace {
EventDispatcher& Bus() {
    EventDispatcher* bus = EventDispatcher::Instance.get();
    if (!bus)
        throw MissingEventDispatcherError();
    return *bus;
}
}  // namespace

void EventDispatcherExtension::RegisterListener(engine::Component*, EventID eventID, EventCallback callback) {
    Bus().RegisterListener(eventID, std::move(callback));
}

void EventDispatcherExtension::PostEvent(engine::Component* sender, EventID eventID, std::any param) {
    Bus().PostEvent(eventID, sender, std::move(param));
}

void EventDispatcherExtension::RemoveListener(engine::Component*, EventID eventID,
                                              const EventCallback& callback) {
    Bus().RemoveListener(eventID, callback);
}

void EventDispatcherExtension::PostEvent(engine::Component* sender, EventID eventID) {
    // Bypasses Bus(), which would throw, so a plain notification can be posted in a scene without
    // a bus.
    EventDispatcher* bus = EventDispatcher::Instance.get();
    if (!bus)
        return;
    bus->PostEvent(eventID, sender, std::any());
}

}  // namespace Base
