/*
 * Keeps the playback clock of one main clip and its one-shots, and reports them as voices.
 * AudioSystem calls Advance and then CollectVoices. Each play gets a new voice number, which lets
 * the mixer tell a restart from a continuation. Stopping or pausing just leaves the voice out of
 * the next list, and the mixer fades it.
 */
#include "AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::uint64_t NextVoice() {
    static std::uint64_t next = 0;  // main thread only
    return ++next;
}
}  // namespace

void AudioSource::OnAttached() {
    World::current().Service<AudioSystem>().Add(*this);
}

void AudioSource::OnDetached() {
    // At teardown the World or the service may already be gone, so neither is required.
    if (World* w = World::currentOrNull()) {
        if (auto* audio = w->FindService<AudioSystem>())
            audio->Remove(*this);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_)
        return;
    // One-shots hold their own clips and play on; only the main play is reset.
    clip_ = std::move(clip);
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    // clamp would let NaN through, so it is caught first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip_ || !sceneObject().activeInHierarchy())
        return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    voice_ = NextVoice();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // time_ and voice_ stay as they are for UnPause. One-shots are not paused.
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        paused_ = false;
        playing_ = true;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !sceneObject().activeInHierarchy())
        return;
    // A scale above 1 is kept; CollectVoices caps the product, so 0.5 * 3 sounds at 1.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    oneShots_.push_back({std::move(clip), 0.0f, scale, NextVoice()});
}

void AudioSource::Advance(float unscaledDelta) {
    if (!(unscaledDelta > 0.0f))
        return;
    // playing_ implies a clip: Play demands one and SetClip clears the flag.
    if (playing_) {
        time_ += unscaledDelta;
        const float length = std::max(0.0f, clip_->length);
        if (time_ >= length) {
            if (loop_ && length > 0.0f) {
                // Keeps the overshoot: 2.2 s into a 2 s loop becomes 0.2 s.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0f;
            }
        }
    }
    for (OneShot& s : oneShots_) s.time += unscaledDelta;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length; });
}

void AudioSource::CollectVoices(std::vector<MixVoice>& out) const {
    // A muted source still sends its voice, at gain 0, so unmuting carries on in place.
    const float gain = mute_ ? 0.0f : volume_;
    if (playing_ && clip_) {
        if (auto samples = clip_->Samples())
            out.push_back({voice_, std::move(samples), time_, gain, loop_});
    }
    for (const OneShot& s : oneShots_) {
        if (auto samples = s.clip->Samples())
            out.push_back({s.voice, std::move(samples), s.time, std::min(1.0f, gain * s.volumeScale), false});
    }
}

}  // namespace engine
