#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A full swing from 0 to 1 takes 128 samples, about 5.8 ms at 22050 Hz.
constexpr float kRampStep = 1.0f / AudioMixer::kRampSamples;

float Approach(float value, float target) {
    if (value < target)
        return std::min(value + kRampStep, target);
    return std::max(value - kRampStep, target);
}

// The settled runs, kept free of branches so that they vectorise.
void AddScaled(float* __restrict out, const float* __restrict in, std::size_t count, float gain) {
    for (std::size_t k = 0; k < count; ++k) out[k] += in[k] * gain;
}

void ApplyMaster(float* __restrict out, const float* __restrict mix, std::size_t count, float master) {
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::clamp(mix[k] * master * AudioMixer::kMasterGain, -1.0f, 1.0f);
}
}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate) {
    voices_.reserve(64);
}

// A state that was not taken yet is replaced, so the mixer sees only the newest.
void AudioMixer::Submit(MixState state) {
    auto next = std::make_unique<MixState>(std::move(state));
    std::unique_ptr<MixState> old;
    std::unique_ptr<MixState> retired;
    {
        std::lock_guard lock(mutex_);
        old = std::exchange(pending_, std::move(next));
        retired = std::move(retired_);
    }
    // Freed here, outside the lock and off the audio thread.
}

void AudioMixer::TakeState() {
    std::unique_ptr<MixState> state;
    {
        std::lock_guard lock(mutex_);
        state = std::move(pending_);
    }
    if (!state)
        return;
    // Runs without the lock, so Submit does not wait for it.
    Reconcile(*state);
    std::lock_guard lock(mutex_);
    retired_ = std::move(state);
}

void AudioMixer::Reconcile(const MixState& state) {
    paused_ = state.paused;
    for (Voice& v : voices_) {
        auto found = std::find_if(state.voices.begin(), state.voices.end(),
                                  [&v](const MixVoice& m) { return m.id == v.id; });
        // A known id with other samples counts as gone: the old voice fades while the loop below
        // starts a new one.
        if (found == state.voices.end() || found->samples != v.samples) {
            v.ending = true;
            v.target = 0.0f;
        } else if (!v.ending) {
            v.target = std::clamp(found->volume, 0.0f, 1.0f);
            v.loop = found->loop;
        }
    }
    for (const MixVoice& m : state.voices) {
        if (!m.samples || m.samples->empty())
            continue;
        // An ending voice is never revived. If its id comes back, a second voice fades in beside
        // it.
        const bool known = std::any_of(voices_.begin(), voices_.end(), [&m](const Voice& v) {
            return v.id == m.id && v.samples == m.samples && !v.ending;
        });
        if (known)
            continue;
        const std::size_t n = m.samples->size();
        auto start =
            static_cast<std::size_t>(std::max(0.0f, m.startSeconds) * static_cast<float>(sampleRate_));
        if (start >= n) {
            if (!m.loop)
                continue;
            // n is not zero here. Starting 0.75 s into a 0.5 s loop gives 16537 % 11025 = 5512.
            start %= n;
        }
        voices_.push_back({m.id, m.samples, start, 0.0f, std::clamp(m.volume, 0.0f, 1.0f), m.loop, false});
    }
}

// The per-sample step of a ramp: the gain moves, the sample is added, a faded-out ending voice stops.
// Returns how many samples it took (at most `count`), stopping where the gain has settled.
std::size_t AudioMixer::MixRamp(Voice& voice, const float* s, float* out, std::size_t count) {
    std::size_t k = 0;
    while (k < count && voice.gain != voice.target) {
        voice.gain = Approach(voice.gain, voice.target);
        out[k] += s[k] * voice.gain;
        ++k;
        if (voice.ending && voice.gain <= 0.0f)
            break;
    }
    return k;
}

bool AudioMixer::MixVoiceInto(Voice& voice, float* out, std::size_t count) const {
    const float* s = voice.samples->data();
    const std::size_t n = voice.samples->size();
    // Cut at the clip's end and where the ramp settles: the settled runs are one plain loop.
    for (std::size_t i = 0; i < count;) {
        if (voice.position >= n) {
            if (!voice.loop)
                return false;
            voice.position = 0;
        }
        const std::size_t run = std::min(count - i, n - voice.position);
        std::size_t done = 0;
        if (voice.gain != voice.target) {
            done = MixRamp(voice, s + voice.position, out + i, run);
        } else {
            // A settled ending voice is silent: like any faded-out one it stops after this sample.
            done = voice.ending ? 1 : run;
            AddScaled(out + i, s + voice.position, done, voice.gain);
        }
        voice.position += done;
        i += done;
        if (voice.ending && voice.gain <= 0.0f)
            return false;
    }
    return !(voice.ending && voice.gain <= 0.0f);
}

void AudioMixer::Render(float* out, std::size_t count) {
    TakeState();
    std::fill(out, out + count, 0.0f);
    if (paused_ && master_ <= 0.0f)
        return;  // held where they are until the pause ends
    scratch_.assign(count, 0.0f);
    std::erase_if(voices_, [&](Voice& v) { return !MixVoiceInto(v, scratch_.data(), count); });
    const float target = paused_ ? 0.0f : 1.0f;
    std::size_t i = 0;
    for (; i < count && master_ != target; ++i) {
        master_ = Approach(master_, target);
        ApplyMaster(out + i, scratch_.data() + i, 1, master_);
    }
    ApplyMaster(out + i, scratch_.data() + i, count - i, master_);
}

}  // namespace engine
