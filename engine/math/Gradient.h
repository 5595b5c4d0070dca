/*
 * Holds the two tracks apart, so each can have its own number of keys at its own times; they are
 * fixed in order at construction and readable only, while the mode may change later.
 */
#pragma once
// Colour over time 0..1: colour keys and alpha keys, blended or fixed.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    enum class Mode { Blend, Fixed };

    // Without keys, Evaluate gives opaque white.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             Mode mode = Mode::Blend);

    Color Evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    Mode mode = Mode::Blend;

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

}  // namespace engine
