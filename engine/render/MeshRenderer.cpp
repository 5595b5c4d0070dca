/*
 * Draws a mesh shape through the sprite drawing code, coloured by its material's main colour, or
 * white without a material.
 */
#include "MeshRenderer.h"

#include "engine/render/SpriteDrawing.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    own_.reset();
}

Material& MeshRenderer::material() {
    if (!own_) {
        own_ = shared_ ? shared_->Copy() : std::make_shared<Material>();
        // Draw reads only shared_, so it must point at the copy for changes to show.
        shared_ = own_;
    }
    return *own_;
}

void MeshRenderer::Draw(RenderFrame& frame) const {
    if (!mesh_)
        return;
    Color base = shared_ ? shared_->GetColor() : Color::white();
    SpriteDraw draw{SpriteDrawMode::Simple, mesh_->size, false, false, BlockColor(base)};
    DrawSprite(frame.raster, *mesh_, draw, LocalToPixels(frame));
}

}  // namespace engine
