#pragma once
// The listener list of a UI control (a button's click, a toggle's or slider's value change). Listeners
// bound with engine::Bind are skipped once their owner is gone.
#include "engine/core/Event.h"

namespace engine::ui {

template <class... A>
class UiEvent {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener listener) { event_.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { event_.Remove(listener); }
    void RemoveAllListeners() { event_.Clear(); }
    // Calls every listener, whatever the control's state.
    void Invoke(A... args) const { event_.Raise(args...); }
    std::size_t listenerCount() const { return event_.size(); }

private:
    Event<A...> event_;
};

}  // namespace engine::ui
