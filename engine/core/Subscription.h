#pragma once
// A move-only registration (a frame phase, a render pass, the pointer's UI layer): destroying or resetting
// it removes what it registered, and does nothing once the registry itself is gone.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Subscription {
public:
    // What a registry implements so its handles can take their entries out again.
    class Source {
    public:
        virtual void Unsubscribe(std::uint64_t id) = 0;

    protected:
        ~Source() = default;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept
        : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            source_ = std::move(other.source_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the registration now (once).
    void Reset() {
        if (id_ == 0)
            return;
        if (auto source = source_.lock())
            source->Unsubscribe(id_);
        source_.reset();
        id_ = 0;
    }
    // True while it holds a registration whose registry is still alive.
    explicit operator bool() const { return id_ != 0 && !source_.expired(); }

private:
    std::weak_ptr<Source> source_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
