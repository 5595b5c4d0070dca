/*
 * Spreads a seed over four 32-bit words, steps them with shifts and xors, and maps the output to
 * ranges. The same seed and the same sequence of calls give the same numbers.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so the second call yields different bits.
    std::uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // From an all-zero state NextUInt would return 0 forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Subtracting in 64 bits avoids int overflow: -2147483648 to 2147483647 gives a span of
    // 4294967295.
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = static_cast<std::uint32_t>(0x100000000ull - (0x100000000ull % span));
    std::uint32_t r;
    // For span 10 the limit is 4294967290, so the six highest outputs are drawn again. When span
    // is a power of two the limit wraps to 0 and nothing is rejected.
    do {
        r = NextUInt();
    } while (limit != 0 && r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float Random::value() {
    // The upper 24 bits fit a float exactly, and dividing by their maximum makes 1.0 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
