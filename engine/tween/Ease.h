#pragma once
// Easing curves for tweens: the classic in / out / in-out families over a normalised time.
#include <string_view>

namespace engine {

enum class Ease {
    Unset,  // stands for the library default (kDefaultEase)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is chosen.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; 0 and 1 map to 0 and 1 exactly (back and elastic overshoot between).
float EaseValue(Ease ease, float t);

// Name as written in scene data ("OutCubic"); "" for an out-of-range value.
std::string_view EaseName(Ease ease);
// Parses a name written by EaseName; false for an unknown one.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
