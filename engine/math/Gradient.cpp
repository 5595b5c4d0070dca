/*
 * Evaluates a colour and an opacity from two independent key tracks. The constructor sorts both by
 * time, which the search in Sample relies on; Evaluate samples each track and joins the results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode m)
    : mode(m), colors_(std::move(colors)), alphas_(std::move(alphas)) {
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace {
// Value of a key track at t: clamped at both ends, linear or stepped between keys.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, bool fixed, Value fallback, Get get) {
    if (keys.empty())
        return fallback;
    if (t <= keys.front().time)
        return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            // Fixed mode takes the key that ends the span: with keys at 0.3 and 0.7, t = 0.5 gives
            // the one at 0.7.
            if (fixed)
                return get(keys[i]);
            float span = keys[i].time - keys[i - 1].time;
            // In blend mode, keys at 0.2 and 0.6 with t = 0.3 give s = 0.25.
            float s = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * s;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    bool fixed = mode == Mode::Fixed;
    Color c = Sample(colors_, t, fixed, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(alphas_, t, fixed, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
