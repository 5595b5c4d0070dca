#pragma once
// The World's seedable random source (xoshiro128**), with our own range mapping so results do not
// depend on the standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { InitState(seed); }
    void InitState(std::uint64_t seed);

    std::uint32_t NextUInt();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float value();

private:
    std::uint32_t s_[4];
};

}  // namespace engine
