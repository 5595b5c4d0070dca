#pragma once
// The SDL2 audio device that plays a World's mix: its callback pulls samples from the shared mixer on
// SDL's audio thread. Where no device can be opened the game runs on silently.

#include <memory>
#include <string>

namespace engine {

class AudioSystem;
class AudioMixer;

class AudioOutput {
public:
    // Null, with the reason in `error`, when no audio device can be opened.
    static std::unique_ptr<AudioOutput> Open(AudioSystem& audio, std::string* error = nullptr);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

private:
    AudioOutput(std::shared_ptr<AudioMixer> mixer, unsigned device);
    static void Pull(void* self, unsigned char* stream, int bytes);

    std::shared_ptr<AudioMixer> mixer_;  // outlives the device's callback
    unsigned device_ = 0;
};

}  // namespace engine
