/*
 * Steps the registered sources in the Animate phase, gathers what they sound into one MixState and
 * submits it to the mixer. When no device pulls the mix, the same call renders the frame's samples
 * into lastMix_. Either pause stops the sources, yet the state is still handed over so that the
 * mixer can fade out.
 */
#include "AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    phase_ =
        world_.phases().Add(Phase::Animate, 20, "audio", [this] { Advance(world_.time().unscaledDelta); });
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Add(AudioSource& source) {
    sources_.push_back(&source);
}

// Only blanks the slot, so a removal while Advance is looping shifts no index; Advance erases the
// blanks afterwards.
void AudioSystem::Remove(AudioSource& source) {
    auto found = std::find(sources_.begin(), sources_.end(), &source);
    if (found != sources_.end())
        *found = nullptr;
}

bool AudioSystem::silent() const {
    return paused_ || world_.paused();
}

void AudioSystem::Advance(float unscaledDelta) {
    if (!silent()) {
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            if (sources_[i] != nullptr)
                sources_[i]->Advance(unscaledDelta);
        }
    }
    // Must come before HandOver, which dereferences every pointer unchecked.
    std::erase(sources_, nullptr);
    HandOver(unscaledDelta);
}

void AudioSystem::HandOver(float unscaledDelta) {
    MixState state;
    state.paused = silent();
    for (const AudioSource* s : sources_) s->CollectVoices(state.voices);
    mixer_->Submit(std::move(state));
    lastMix_.clear();
    if (mixer_->pulledByDevice() || !(unscaledDelta > 0.0f))
        return;
    // At 22050 Hz a 1/60 s frame is worth about 367.5 samples: 367 are mixed now, and the carried
    // half makes the next frame 368.
    mixDebt_ += static_cast<double>(unscaledDelta) * mixer_->sampleRate();
    const auto count = static_cast<std::size_t>(mixDebt_);
    mixDebt_ -= static_cast<double>(count);
    lastMix_.resize(count);
    mixer_->Render(lastMix_.data(), count);
}

void SetAudioPaused(bool paused) {
    World::current().Service<AudioSystem>().SetPaused(paused);
}

bool AudioPaused() {
    World* w = World::currentOrNull();
    auto* audio = w ? w->FindService<AudioSystem>() : nullptr;
    return audio != nullptr && audio->paused();
}

}  // namespace engine
