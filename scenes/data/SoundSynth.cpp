#include "scenes/data/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Level of the envelope `t` seconds into a span of `length`.
float Shape(const Envelope& env, float t, float length) {
    if (t < env.attack)
        return t / env.attack;
    const float after = t - env.attack - env.hold;
    if (after <= 0.0f)
        return 1.0f;
    // About 5 % after `decay` seconds, and a short fade so every span ends at zero.
    const float level = std::exp(-3.0f * after / std::max(env.decay, 1e-4f));
    const float tail = std::min(1.0f, (length - t) / 0.01f);
    return level * std::max(0.0f, tail);
}

// One-pole low-pass coefficient for a corner frequency.
float Pole(float hz, int rate) {
    return 1.0f - static_cast<float>(std::exp(-kTwoPi * hz / rate));
}
}  // namespace

float Noise::Next() {
    // xorshift32: cheap, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Writer::Add(std::size_t index, float value) const {
    if (wrap)
        index %= out.size();
    if (index < out.size())
        out[index] += value;
}

std::size_t Writer::Samples(float seconds) const {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate));
}

void Tone(const Writer& w, float start, float length, float from, float to, float level, Envelope env,
          float harmonic2) {
    const std::size_t first = w.Samples(start), count = w.Samples(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(w.rate);
        const float hz = from + (to - from) * (t / length);
        phase += kTwoPi * hz / w.rate;
        const float s = static_cast<float>(std::sin(phase) + harmonic2 * std::sin(2.0 * phase));
        w.Add(first + i, s * level * Shape(env, t, length));
    }
}

void Pluck(const Writer& w, float start, float length, float hz, float level) {
    const std::size_t first = w.Samples(start), count = w.Samples(length);
    // Sine oscillators by recurrence (s[n+1] = k s[n] - s[n-1], from s[0] = 0 and s[-1] = sin(-w)):
    // a multiplication a sample instead of a sine call.
    const double k1 = 2.0 * std::cos(kTwoPi * hz / w.rate), k2 = 2.0 * std::cos(kTwoPi * 2.0 * hz / w.rate),
                 k3 = 2.0 * std::cos(kTwoPi * 1.5 * hz / w.rate);
    double a0 = 0, a1 = std::sin(-kTwoPi * hz / w.rate);
    double b0 = 0, b1 = std::sin(-kTwoPi * 2.0 * hz / w.rate);
    double c0 = 0, c1 = std::sin(-kTwoPi * 1.5 * hz / w.rate);
    // The envelope by steps too: a linear attack, then a constant factor a sample, faded out at the end.
    const std::size_t attack = std::max<std::size_t>(1, w.Samples(0.004f));
    const std::size_t tail = std::min(count, std::max<std::size_t>(1, w.Samples(0.01f)));
    const float fall = static_cast<float>(std::exp(-3.0 / (0.6 * length * w.rate)));
    float env = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        env = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : env * fall;
        const float end = i + tail >= count ? static_cast<float>(count - i) / static_cast<float>(tail) : 1.0f;
        const float s = static_cast<float>(a0 + 0.3 * b0 + 0.12 * c0);
        w.Add(first + i, s * level * env * end);
        const double a = k1 * a0 - a1, b = k2 * b0 - b1, c = k3 * c0 - c1;
        a1 = a0, a0 = a, b1 = b0, b0 = b, c1 = c0, c0 = c;
    }
}

namespace {
// Band-passed noise into the writer, each sample scaled by gain(t).
template <typename Gain>
void ColouredNoise(const Writer& w, float start, float length, float lowHz, float highHz, float level,
                   std::uint32_t seed, Gain gain) {
    const std::size_t first = w.Samples(start), count = w.Samples(length);
    Noise noise(seed);
    const float lowPole = Pole(highHz, w.rate), highPole = Pole(lowHz, w.rate);
    float low = 0.0f, floor = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(w.rate);
        low += lowPole * (noise.Next() - low);  // drops what is above the band
        floor += highPole * (low - floor);      // what is below it, taken away
        w.Add(first + i, (low - floor) * level * gain(t));
    }
}
}  // namespace

void NoiseBurst(const Writer& w, float start, float length, float lowHz, float highHz, float level,
                Envelope env, std::uint32_t seed) {
    ColouredNoise(w, start, length, lowHz, highHz, level, seed,
                  [&](float t) { return Shape(env, t, length); });
}

void PulsedNoise(const Writer& w, float start, float length, float lowHz, float highHz, float level,
                 float swingsPerSecond, float floor, std::uint32_t seed) {
    ColouredNoise(w, start, length, lowHz, highHz, level, seed, [&](float t) {
        const float swing = 0.5f + 0.5f * static_cast<float>(std::sin(kTwoPi * swingsPerSecond * t));
        return floor + (1.0f - floor) * swing;
    });
}

float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

void Normalise(Buffer& b, float peak) {
    float most = 0.0f;
    for (float v : b) most = std::max(most, std::abs(v));
    if (most <= 0.0f)
        return;
    const float k = peak / most;
    for (float& v : b) v *= k;
}

}  // namespace scenes::synth
