#pragma once
// A World service: every audio source, advanced in unscaled time in the animate phase unless audio is
// paused globally (as an ad on screen does).

#include <cstdint>
#include <vector>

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

private:
    World& world_;
    std::vector<AudioSource*> sources_;
    bool paused_ = false;
    Subscription phase_;
};

// The global pause of all audio in the current World.
void SetAudioPaused(bool paused);
bool AudioPaused();

}  // namespace engine
