/*
 * Connects a World's mixer to an SDL audio device. Opening starts the audio subsystem, then the
 * device, then playback; in between opening and destruction SDL's callback asks the mixer for
 * samples. The destructor closes the device before it releases the subsystem.
 */
#include "engine/host/window/AudioOutput.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
constexpr int kBufferSamples = 512;  // about 23 ms at the clips' rate
}

std::unique_ptr<AudioOutput> AudioOutput::Open(AudioSystem& audio, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return std::unique_ptr<AudioOutput>();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(SDL_GetError());
    std::shared_ptr<AudioMixer> mixer = audio.mixer();
    // Made before the device because its address is the callback's userdata. While device_ is 0
    // the destructor returns early, so a failed open has to quit the subsystem itself.
    auto output = std::unique_ptr<AudioOutput>(new AudioOutput(mixer, 0));
    SDL_AudioSpec want{};
    want.freq = mixer->sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &AudioOutput::Pull;
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // SDL converts rate and format where the device differs.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        // Copied first, since quitting the subsystem may change SDL's error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why.empty() ? "no audio device" : why);
    }
    output->device_ = device;
    mixer->SetPulledByDevice(true);
    // A device opens paused, so no callback runs before this line.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

AudioOutput::AudioOutput(std::shared_ptr<AudioMixer> mixer, unsigned device)
    : mixer_(std::move(mixer)), device_(device) {}

AudioOutput::~AudioOutput() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_->SetPulledByDevice(false);
}

void AudioOutput::Pull(void* self, unsigned char* stream, int bytes) {
    auto* output = static_cast<AudioOutput*>(self);
    // SDL counts bytes: 2048 of them are 512 mono floats.
    output->mixer_->Render(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace engine
