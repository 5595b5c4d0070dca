#pragma once
// A World service: the renderers of every loaded scene in draw order, and the things that advance with
// scaled time in the animate phase (particles, animators, skeletons).

#include <cstdint>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

class World;
class Renderer;

// Advanced once per frame in the animate phase while its object is active.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void Animate(float scaledDelta) = 0;
    virtual bool AnimateNow() const = 0;  // active and enabled
};

// Adds to and removes from the current World's registry (removal is safe during teardown).
void RegisterAnimated(Animated& animated);
void UnregisterAnimated(Animated& animated);

class RenderRegistry {
public:
    explicit RenderRegistry(World& world);
    ~RenderRegistry();
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void AddAnimated(Animated& animated);
    void RemoveAnimated(Animated& animated);

    // The visible renderers by sorting order, then farther first, then registration order.
    std::vector<const Renderer*> DrawOrder(int cullingMask = ~0) const;
    std::size_t size() const { return renderers_.size(); }

    void AnimateAll(float scaledDelta);

private:
    World& world_;
    std::vector<Renderer*> renderers_;
    std::vector<Animated*> animated_;
    std::uint64_t nextSequence_ = 1;
    Subscription phase_;
};

}  // namespace engine
