/*
 * Turns normalised time into eased progress and converts ease values to and from their names. Each
 * family needs only one basic formula: Out mirrors it and InOut joins two half-size copies, so the
 * switch in EaseValue mostly pairs a formula with a wrapper. EaseValue settles the two ends before
 * dispatching, so the formulas work within the unit range. Both name lookups rely on kNames having
 * the same order as the enum.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// About 2.595. InOutBack halves its output, so it uses a larger constant than kBack to keep a
// visible overshoot.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at height 1. This works because n equals d squared:
// the first arc reaches n / (d * d) = 1 at t = 1 / d. Changing one constant alone makes the curve
// jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        // Centres the arc on its lowest point, 0.75. For t = 0.5 the offset is about -0.045,
        // giving 0.0156 + 0.75 = 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The halves meet at 0.5 only if in(1) is 1. With InPow2, t = 0.25 gives 0.25 * 0.5 = 0.125 and t
// = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InPow2(float t) {
    return t * t;
}
float InPow3(float t) {
    return t * t * t;
}
float InPow4(float t) {
    return t * t * t * t;
}
float InPow5(float t) {
    return t * t * t * t * t;
}
float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at zero, so zero is returned explicitly.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float InCirc(float t) {
    // Needs t no larger than 1, otherwise the root is of a negative number and yields NaN.
    return 1.0f - std::sqrt(1.0f - t * t);
}
float InBack(float t) {
    // Negative while t is below kBack / (kBack + 1), about 0.63, which makes the backward swing;
    // at t = 1 it is exactly the difference of the two constants, 1.
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    constexpr float period = 0.3f;
    // A quarter period puts the sine at -1 when t = 1, so the negated product ends at 1.
    constexpr float shift = period / 4.0f;
    return -(std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - shift) * (2.0f * kPi) / period));
}
float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

float InOutBack(float t) {
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * (t * t * ((kBackInOut + 1.0f) * t - kBackInOut));
    }
    // The second half runs from -1 to 0. At -1 the bracket gives -1, so the result is 0.5 * (-1 +
    // 2) = 0.5, where the first half ends.
    t -= 2.0f;
    return 0.5f * (t * t * ((kBackInOut + 1.0f) * t + kBackInOut) + 2.0f);
}

// Indexed by the enum's numeric value: a new ease needs its name at the same position and a larger
// array size.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // Unset is replaced before the switch, so its own label matters only if kDefaultEase were
    // Unset.
    switch (ease == Ease::Unset ? kDefaultEase : ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InQuad:
            return InPow2(t);
        case Ease::OutQuad:
            return Out(InPow2, t);
        case Ease::InOutQuad:
            return InOut(InPow2, t);
        case Ease::InCubic:
            return InPow3(t);
        case Ease::OutCubic:
            return Out(InPow3, t);
        case Ease::InOutCubic:
            return InOut(InPow3, t);
        case Ease::InQuart:
            return InPow4(t);
        case Ease::OutQuart:
            return Out(InPow4, t);
        case Ease::InOutQuart:
            return InOut(InPow4, t);
        case Ease::InQuint:
            return InPow5(t);
        case Ease::OutQuint:
            return Out(InPow5, t);
        case Ease::InOutQuint:
            return InOut(InPow5, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            // Bounce is written in its out form and InBounce is derived from it, so no wrapper is
            // needed here.
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    // A negative value becomes a huge unsigned index, so one upper bound check covers both ends.
    auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// Matches the whole name, case included, and leaves out unchanged on failure. "Unset" is accepted
// like the rest.
bool ParseEase(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
