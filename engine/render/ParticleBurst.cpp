/*
 * Simulates bursts of particles with a seeded random stream. Emit adds particles; Advance moves
 * and ages them, then removes those past their lifetime. A separate clock keeps Alive true for the
 * playing duration even when no particle is left.
 */
#include "ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float ParticleBurst::NextUnit() {
    // xorshift32: small, fast and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Emit(const ParticleSettings& settings, Vector3 origin) {
    int count = std::clamp(settings.burstCount, 0, 1000);
    for (int i = 0; i < count; ++i) {
        // One random angle per equal slice: of 12 particles, the one with i = 3 flies between 90
        // and 120 degrees.
        float angle = (static_cast<float>(i) + NextUnit()) / static_cast<float>(std::max(1, count)) * 2.0f *
                      std::numbers::pi_v<float>;
        float speed = settings.speed * (1.0f + settings.speedSpread * (NextUnit() * 2.0f - 1.0f));
        Particle p;
        p.position = origin;
        p.velocity = Vector3{std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        // The 0.01 floor keeps age / lifetime in ParticleSystem::Draw from dividing by zero.
        p.lifetime = std::max(0.01f, settings.lifetime * (0.75f + 0.5f * NextUnit()));
        particles_.push_back(p);
    }
    clock_ = std::max(clock_, std::max(settings.duration, settings.lifetime));
}

void ParticleBurst::Clear() {
    particles_.clear();
    clock_ = 0.0f;
}

void ParticleBurst::Advance(const ParticleSettings& settings, float delta) {
    if (!(delta > 0.0f))
        return;
    clock_ = std::max(0.0f, clock_ - delta);
    // Drag 2 over a 1 second step would give -1 and turn particles back; the floor stops them
    // instead.
    float keep = std::max(0.0f, 1.0f - settings.drag * delta);
    for (Particle& p : particles_) {
        p.age += delta;
        p.position = p.position + p.velocity * delta;
        p.velocity = p.velocity * keep;
        p.velocity.y -= settings.gravity * delta;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
