/*
 * Plays a ParticleBurst from the object's position and draws its particles. Enabling may start a
 * burst, Animate advances it, and Draw reads the particles without changing them. Positions are in
 * world space, so flying particles do not follow the object.
 */
#include "ParticleSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteDrawing.h"

namespace engine {

void ParticleSystem::OnAttached() {
    Renderer::OnAttached();
    RegisterAnimated(world(), *this);
}

void ParticleSystem::OnDetached() {
    UnregisterAnimated(world(), *this);
    Renderer::OnDetached();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_)
        Play();
}

void ParticleSystem::OnDisable() {
    // Drops live particles, so enabling again does not resume an old burst.
    burst_.Clear();
}

void ParticleSystem::Play() {
    burst_.Emit(settings_, transform().position());
}

void ParticleSystem::Stop() {
    burst_.Stop();
}

void ParticleSystem::Clear() {
    burst_.Clear();
}

void ParticleSystem::Animate(float scaledDelta) {
    burst_.Advance(settings_, scaledDelta);
}

void ParticleSystem::Draw(RenderFrame& frame) const {
    const ShapeStyle style{settings_.shape};
    const Color tint = BlockColor(Color::white());
    for (const Particle& p : burst_.Particles()) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Halfway through life, size 0.25 to 0.05 gives 0.15, and the fade below leaves 0.75 of
        // the alpha.
        float size = settings_.size + (settings_.endSize - settings_.size) * t;
        if (!(size > 0.0f))
            continue;
        Color c = settings_.color * tint;
        c.a *= 1.0f - t * t;  // fades out towards the end of its life
        const Affine2D at = frame.worldToPixels * Affine2D::Translate(p.position.x, p.position.y);
        frame.raster.DrawShape(style, {-size * 0.5f, -size * 0.5f, size, size}, ToRgba(c), at);
    }
}

}  // namespace engine
