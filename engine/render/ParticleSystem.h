#pragma once
// A particle system: play emits a short burst where the object stands, stop lets live particles play
// out; playing is true until the burst is over. Plays by itself when its object is shown (play on awake).

#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer, public Animated {
public:
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return burst_.Alive(); }
    int particleCount() const { return static_cast<int>(burst_.Particles().size()); }

    void Draw(RenderFrame& frame) const override;
    void Animate(float scaledDelta) override;
    bool AnimateNow() const override { return isVisible(); }

protected:
    void OnAttached() override;
    void OnDetached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleSettings settings_;
    ParticleBurst burst_;
    bool playOnAwake_ = false;
};

}  // namespace engine
