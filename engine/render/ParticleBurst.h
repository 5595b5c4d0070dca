#pragma once
// The simulation behind a particle system: bursts of particles that fly out from where the system
// stood when it played, slow down, fade and die. Its own random stream keeps the game's untouched.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/raster/Shape.h"

namespace engine {

struct ParticleSettings {
    int burstCount = 12;
    float lifetime = 0.8f;     // seconds
    float speed = 3.0f;        // world units per second at emission
    float speedSpread = 0.5f;  // each particle's speed varies by up to this fraction
    float drag = 2.0f;         // speed lost per second, as a fraction
    float gravity = 0.0f;      // world units per second squared, downwards
    float size = 0.25f;        // world units
    float endSize = 0.05f;
    Color color{1.0f, 0.9f, 0.3f, 1.0f};
    ShapeKind shape = ShapeKind::Ellipse;
    float duration = 1.0f;  // how long the system counts as playing after a burst, at least
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleBurst {
public:
    explicit ParticleBurst(std::uint32_t seed = 1) : state_(seed ? seed : 1) {}

    // Emits a burst at `origin`; particles already flying go on.
    void Emit(const ParticleSettings& settings, Vector3 origin);
    // Stops counting as playing once the live particles have gone (they play out).
    void Stop() { clock_ = 0.0f; }
    void Clear();
    void Advance(const ParticleSettings& settings, float delta);

    bool Alive() const { return !particles_.empty() || clock_ > 0.0f; }
    const std::vector<Particle>& Particles() const { return particles_; }

private:
    float NextUnit();  // 0..1

    std::uint32_t state_;
    std::vector<Particle> particles_;
    float clock_ = 0.0f;  // time left of the playing duration
};

}  // namespace engine
