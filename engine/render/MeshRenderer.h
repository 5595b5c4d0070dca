#pragma once
// Draws an authored shape in its material's main colour. Renderers share a material until material()
// gives this one its own copy (later changes to the shared one no longer reach it).

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one on first use.
    Material& material();
    bool HasOwnMaterial() const { return own_ != nullptr; }

    const std::shared_ptr<const Sprite>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Sprite> shape) { mesh_ = std::move(shape); }

    void Draw(RenderFrame& frame) const override;

private:
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
    std::shared_ptr<const Sprite> mesh_;
};

}  // namespace engine
