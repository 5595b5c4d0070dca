#pragma once
// A small sound synthesiser for the authored clips: tones, chirps, filtered noise and plucked notes
// shaped by envelopes, mixed into mono buffers; loops are made seamless by construction.

#include <cstdint>
#include <vector>

namespace scenes::synth {

using Buffer = std::vector<float>;

// Attack, then an exponential decay to silence at the end of the span; `hold` keeps full level first.
struct Envelope {
    float attack = 0.005f;
    float hold = 0.0f;
    float decay = 0.2f;  // seconds to fall to about 5 %
};

// Deterministic white noise (the same clip sounds the same on every run).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();

private:
    std::uint32_t state_;
};

// A span of sound written into a buffer at a start time (seconds), wrapping around the buffer's end
// when `wrap` is set, so that a loop has no seam.
struct Writer {
    Buffer& out;
    int rate;
    bool wrap = false;
    void Add(std::size_t index, float value) const;
    std::size_t Samples(float seconds) const;
};

// A tone gliding from `from` to `to` Hz (equal for a plain tone), with `harmonic2` of its octave.
void Tone(const Writer& w, float start, float length, float from, float to, float level, Envelope env,
          float harmonic2 = 0.0f);
// A plucked note: a sine with its octave and fifth, decaying.
void Pluck(const Writer& w, float start, float length, float hz, float level);
// Noise through a one-pole band (low and high corner in Hz), shaped by the envelope.
void NoiseBurst(const Writer& w, float start, float length, float lowHz, float highHz, float level,
                Envelope env, std::uint32_t seed);
// Noise whose level swings `rate` times a second between `floor` and 1 of `level`.
void PulsedNoise(const Writer& w, float start, float length, float lowHz, float highHz, float level,
                 float swingsPerSecond, float floor, std::uint32_t seed);

// Makes a buffer of `length` seconds loop without a click: the sound is made `fade` seconds longer and
// its tail is cross-faded into its head.
template <typename Make>
Buffer Seamless(int rate, float length, float fade, Make make);

// Frequency of a note counted in semitones from A4 (440 Hz).
float Note(int semitonesFromA4);

// The whole buffer scaled so its peak is `peak`.
void Normalise(Buffer& b, float peak);

}  // namespace scenes::synth

#include "scenes/data/SoundSynthSeamless.h"
