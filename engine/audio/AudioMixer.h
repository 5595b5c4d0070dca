#pragma once
// Mixes the voices the main thread hands over each frame into mono float samples, on whichever thread
// pulls them (an audio device's, or the main thread when the mix goes into memory). Volume changes,
// starts, stops and the global pause are ramped over a few milliseconds so they never click.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sounding play of a clip as the main thread sees it at the end of a frame.
struct MixVoice {
    std::uint64_t id = 0;  // the same for the whole of one play
    std::shared_ptr<const ClipSamples> samples;
    float startSeconds = 0.0f;  // where the voice starts when the mixer first sees it
    float volume = 1.0f;
    bool loop = false;
};

struct MixState {
    std::vector<MixVoice> voices;
    bool paused = false;
};

class AudioMixer {
public:
    static constexpr int kRampSamples = 128;
    static constexpr float kMasterGain = 0.8f;

    explicit AudioMixer(int sampleRate = kAudioSampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // Main thread: what should sound from now on. Holds the lock only to swap the state in.
    void Submit(MixState state);
    // Any one thread at a time: the next `count` samples.
    void Render(float* out, std::size_t count);

    // Set while a device's thread pulls the mix; the main thread then mixes nothing into memory.
    void SetPulledByDevice(bool pulled) { pulledByDevice_ = pulled; }
    bool pulledByDevice() const { return pulledByDevice_; }

private:
    struct Voice {
        std::uint64_t id = 0;
        std::shared_ptr<const ClipSamples> samples;
        std::size_t position = 0;
        float gain = 0.0f;
        float target = 0.0f;
        bool loop = false;
        bool ending = false;  // gone from the state: fades out, then is dropped
    };
    void TakeState();
    void Reconcile(const MixState& state);
    // Adds one voice's next `count` samples; false once it has ended.
    bool MixVoiceInto(Voice& voice, float* out, std::size_t count) const;
    static std::size_t MixRamp(Voice& voice, const float* samples, float* out, std::size_t count);

    int sampleRate_;
    std::atomic<bool> pulledByDevice_ = false;
    std::mutex mutex_;
    std::unique_ptr<MixState> pending_;  // guarded by mutex_
    std::unique_ptr<MixState> retired_;  // guarded by mutex_; freed by the main thread

    // The pulling thread's own state.
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    bool paused_ = false;
    float master_ = 1.0f;  // ramps to 0 under the global pause
};

}  // namespace engine
