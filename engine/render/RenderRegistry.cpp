/*
 * Holds a World's renderers and animated objects as plain pointers. DrawOrder filters and sorts
 * the renderers for drawing; AnimateAll runs from the Animate phase and steps the animated objects
 * by scaled time. Whatever is added must be removed before it goes away.
 */
#include "RenderRegistry.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterAnimated(Animated& animated) {
    World::current().Service<RenderRegistry>().AddAnimated(animated);
}

void UnregisterAnimated(Animated& animated) {
    // Tolerates a missing World or registry, so it can do nothing where registering needs both.
    if (World* w = World::currentOrNull()) {
        if (auto* registry = w->FindService<RenderRegistry>())
            registry->RemoveAnimated(animated);
    }
}

RenderRegistry::RenderRegistry(World& world) : world_(world) {
    // After the tweens (order 0), so a tween's colour shows in the same frame's particles and skeletons.
    phase_ = world_.phases().Add(Phase::Animate, 10, "render.animate",
                                 [this] { AnimateAll(world_.time().delta); });
}

RenderRegistry::~RenderRegistry() = default;

void RenderRegistry::Add(Renderer& renderer) {
    // The count only goes up, so a renderer added again gets a later number.
    renderer.sequence_ = nextSequence_++;
    renderers_.push_back(&renderer);
}

void RenderRegistry::Remove(Renderer& renderer) {
    std::erase(renderers_, &renderer);
}

void RenderRegistry::AddAnimated(Animated& animated) {
    animated_.push_back(&animated);
}

void RenderRegistry::RemoveAnimated(Animated& animated) {
    // Removal during AnimateAll leaves a hole that the walk skips.
    auto found = std::find(animated_.begin(), animated_.end(), &animated);
    // AnimateAll walks by index, so erasing here could shift later entries and skip one; it drops
    // the holes after its walk.
    if (found != animated_.end())
        *found = nullptr;
}

std::vector<const Renderer*> RenderRegistry::DrawOrder(int cullingMask) const {
    std::vector<const Renderer*> out;
    out.reserve(renderers_.size());
    for (const Renderer* r : renderers_) {
        // Layer 5 is drawn when bit 5 (value 32) is set in the mask; & 31 keeps the shift in
        // range.
        if (r->isVisible() && (cullingMask & (1 << (r->sceneObject().layer() & 31))) != 0)
            out.push_back(r);
    }
    std::vector<std::pair<float, const Renderer*>> keyed;
    keyed.reserve(out.size());
    for (const Renderer* r : out) keyed.emplace_back(r->depth(), r);
    // Lower sorting order comes first, then greater depth, so nearer things cover farther ones;
    // registration order settles ties, which std::sort alone would leave in no fixed order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder() != b.second->sortingOrder())
            return a.second->sortingOrder() < b.second->sortingOrder();
        if (a.first != b.first)
            return a.first > b.first;
        return a.second->registrationOrder() < b.second->registrationOrder();
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
}

void RenderRegistry::AnimateAll(float scaledDelta) {
    // Indexed walk: an animated thing may add others (they start next frame) or remove itself.
    const std::size_t count = animated_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animated* a = animated_[i];
        if (a == nullptr || !a->AnimateNow())
            continue;
        World::Guard("Animate", nullptr, [&] { a->Animate(scaledDelta); });
    }
    std::erase(animated_, nullptr);
}

}  // namespace engine
