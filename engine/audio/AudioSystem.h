#pragma once
// A World service: every audio source, advanced in unscaled time in the animate phase unless audio is
// paused globally (as an ad on screen does) or the application is paused (in the background), and
// handed to the mixer after each advance. Without an
// attached output device the frame's sound is mixed into memory (headless runs and tests read it).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Subscription.h"

namespace engine {

class World;
class AudioSource;

class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Advance(float unscaledDelta);

    // Shared with an output device, which pulls the mix on its own thread; while it does, nothing is
    // mixed into memory.
    const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
    // The samples mixed into memory during the last advance (empty while a device is attached).
    const std::vector<float>& lastMix() const { return lastMix_; }

private:
    void HandOver(float unscaledDelta);
    // The game's global pause or the application's: the game reads back only its own.
    bool silent() const;

    World& world_;
    std::vector<AudioSource*> sources_;
    bool paused_ = false;
    std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
    std::vector<float> lastMix_;
    double mixDebt_ = 0.0;  // fraction of a sample carried to the next frame
    Subscription phase_;    // last: removed before the rest goes
};

// The global pause of all audio in the current World.
void SetAudioPaused(bool paused);
bool AudioPaused();

}  // namespace engine
