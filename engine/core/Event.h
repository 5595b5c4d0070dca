#pragma once
// Multicast callback. Raising walks a snapshot of the handlers taken at the start, so handlers may add or
// remove handlers; handlers of dead owners are skipped. An exception from a handler reaches the raiser and
// the remaining handlers are not called.
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler h) {
        if (h != nullptr)
            handlers_.push_back(std::move(h));
    }
    // Removes the last handler equal to h (as a multicast delegate does).
    void Remove(const Handler& h) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == h) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }
    bool Contains(const Handler& h) const {
        return std::find(handlers_.begin(), handlers_.end(), h) != handlers_.end();
    }

    void Raise(A... args) const {
        std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            if (h.callable())
                h(args...);
        }
    }
    void operator()(A... args) const { Raise(args...); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
