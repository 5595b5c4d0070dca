/*
 * Enters a renderer in its World's RenderRegistry on attach and takes it out on detach, and works
 * out the map and tint that subclasses draw with.
 */
#include "Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

bool Renderer::isVisible() const {
    return enabled() && sceneObject().activeInHierarchy() && !pendingDestroy();
}

float Renderer::depth() const {
    return transform().position().z;
}

void Renderer::OnAttached() {
    world().Service<RenderRegistry>().Add(*this);
}

void Renderer::OnDetached() {
    // Looked up rather than required, as the registry may already be gone.
    if (auto* registry = world().FindService<RenderRegistry>())
        registry->Remove(*this);
}

Affine2D Renderer::LocalToPixels(const RenderFrame& frame) const {
    const Affine& m = transform().localToWorld();
    // Affine2D takes its values column by column; z is dropped.
    return frame.worldToPixels * Affine2D{m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.t.x, m.t.y};
}

Color Renderer::BlockColor(Color base) const {
    return block_.HasColor(Material::kMainColor) ? block_.GetColor(Material::kMainColor) : base;
}

}  // namespace engine
