/*
 * Checks the easing curves as plain functions from time to progress. A table pins two inner points
 * of a curve and its exact ends, and further tests cover the conversion between curves and names
 * and the steady rise of curves that do not overshoot.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The in-out curves in the table pass through 0.5 at half time, so the quarter point is what tells
// them apart.
struct EaseCase {
    Ease ease;
    float quarter;  // value at t = 0.25
    float half;     // value at t = 0.5
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, EndsExactlyAndPassesKnownPoints) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    // Time outside 0 to 1 is clamped, so even curves that overshoot on the way rest exactly on 0
    // or 1.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-4f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-4f);
}

// InQuad at a quarter is 0.25 * 0.25 = 0.0625, and OutQuad mirrors it: 1 - 0.75 * 0.75 = 0.4375.
// Unset expects the same values as OutQuad. The back and elastic curves leave the 0 to 1 range.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTable,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.5f}, EaseCase{Ease::InQuad, 0.0625f, 0.25f},
        EaseCase{Ease::OutQuad, 0.4375f, 0.75f}, EaseCase{Ease::InOutQuad, 0.125f, 0.5f},
        EaseCase{Ease::InCubic, 0.015625f, 0.125f}, EaseCase{Ease::OutCubic, 0.578125f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.0625f, 0.5f}, EaseCase{Ease::InSine, 0.0761205f, 0.2928932f},
        EaseCase{Ease::OutSine, 0.3826834f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.1464466f, 0.5f},
        EaseCase{Ease::InBack, -0.0641365f, -0.0876975f}, EaseCase{Ease::OutBack, 0.8174011f, 1.0876975f},
        EaseCase{Ease::InOutBack, -0.0996818f, 0.5f}, EaseCase{Ease::OutBounce, 0.4726563f, 0.765625f},
        EaseCase{Ease::InBounce, 0.0273438f, 0.234375f}, EaseCase{Ease::InOutBounce, 0.1171875f, 0.5f},
        EaseCase{Ease::OutElastic, 0.9116118f, 1.015625f}, EaseCase{Ease::InElastic, -0.0055243f, -0.015625f},
        EaseCase{Ease::InOutElastic, -0.0078125f, 0.5f}, EaseCase{Ease::Unset, 0.4375f, 0.75f}),
    [](const auto& info) { return std::string(EaseName(info.param.ease)); });

TEST(Ease, NamesRoundTrip) {
    // Walks the enum by number, so the values up to InOutBounce must stay contiguous; one added
    // after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease parsed{};
        ASSERT_TRUE(ParseEase(EaseName(static_cast<Ease>(i)), parsed)) << i;
        EXPECT_EQ(static_cast<int>(parsed), i);
    }
    Ease unused{};
    // One letter too many must fail, so matching a prefix is not enough.
    EXPECT_FALSE(ParseEase("OutCubicc", unused));
}

TEST(Ease, MonotoneFamiliesStayInRange) {
    // Back, elastic and bounce curves do not belong in this list, since they turn back on their
    // way.
    for (Ease e :
         {Ease::InQuad, Ease::OutCubic, Ease::InOutSine, Ease::OutExpo, Ease::InOutCirc, Ease::OutQuint}) {
        float previous = 0.0f;
        for (int i = 1; i <= 64; ++i) {
            float v = EaseValue(e, static_cast<float>(i) / 64.0f);
            EXPECT_GE(v, previous) << EaseName(e) << " at " << i;
            EXPECT_LE(v, 1.0f);
            previous = v;
        }
    }
}

}  // namespace
}  // namespace engine
