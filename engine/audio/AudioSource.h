#pragma once
// A channel that plays a clip: volume clamped to 0..1, loop, play from the start, stop, pause, one-shots,
// and a playing flag that turns false when a one-shot reaches its clip's length. Advanced in unscaled
// time; the World's global audio pause holds every source where it is. What sounds is handed to the
// mixer as voices.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct MixVoice;

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // From the start; nothing without a clip or while the object is inactive.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays over whatever plays, without changing the clip.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    // Seconds into the clip.
    float time() const { return time_; }

    void Advance(float unscaledDelta);
    // Appends what this source sounds now, for the mixer.
    void CollectVoices(std::vector<MixVoice>& out) const;

protected:
    void OnAttached() override;
    void OnDetached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        std::uint64_t voice = 0;
    };
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    std::uint64_t voice_ = 0;  // new for every Play, kept through a pause
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
