#pragma once
// The seamless-loop helper of the sound synthesiser (a template, so it lives in a header).

#include <cmath>
#include <cstddef>

namespace scenes::synth {

template <typename Make>
Buffer Seamless(int rate, float length, float fade, Make make) {
    const auto n = static_cast<std::size_t>(std::lround(length * rate));
    const auto f = std::min(n, static_cast<std::size_t>(std::lround(fade * rate)));
    Buffer longer(n + f, 0.0f);
    make(Writer{longer, rate, false}, length + fade);
    Buffer out(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(n));
    // The head blends from the tail's continuation into itself, so sample n-1 runs on into sample 0.
    for (std::size_t i = 0; i < f; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(f);
        out[i] = longer[i] * t + longer[n + i] * (1.0f - t);
    }
    return out;
}

}  // namespace scenes::synth
