/*
 * Checks how a screen ratio is sorted into an aspect class with its scale step, and how the common
 * factor of two screen sides is found.
 */
#include "data/ScreenUtilsScale.h"

#include <gtest/gtest.h>

namespace {

using Base::ScreenAspect;

struct StepCase {
    float ratio;
    float step;
    ScreenAspect aspect;
};

class ScreenScaleStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(ScreenScaleStepTest, ClassifiesTheRatio) {
    const auto got = Base::ScreenScaleStepFor(GetParam().ratio);
    // Steps are compared exactly, with no tolerance, so even a tiny rounding difference fails.
    EXPECT_EQ(got.step, GetParam().step);
    EXPECT_EQ(got.aspect, GetParam().aspect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenScaleStepTest,
    testing::Values(StepCase{1.0f, 1.22f, ScreenAspect::is43},
                    StepCase{4.0f / 3.0f, 1.12f, ScreenAspect::is43},
                    // 1.44f is 1.44000006, above the double 1.44; 1.68f is 1.67999995, below 1.68.
                    StepCase{1.44f, 1.02f, ScreenAspect::is169}, StepCase{1.68f, 1.02f, ScreenAspect::is169},
                    StepCase{1.7778f, 1.0f, ScreenAspect::is169}, StepCase{1.78f, 1.0f, ScreenAspect::is169},
                    StepCase{2.0f, 0.96f, ScreenAspect::is189}, StepCase{2.05f, 0.95f, ScreenAspect::is189},
                    StepCase{2.1667f, 0.9f, ScreenAspect::is219}));

TEST(ScreenFactorTest, GreatestCommonDivisor) {
    // Euclid's remainders for 1920 and 1080 are 840, 240, 120, 0, so the factor is 120 and the
    // sides reduce to 16 and 9.
    EXPECT_EQ(Base::ScreenFactor(1080, 1920), 120);
    EXPECT_EQ(Base::ScreenFactor(1920, 1080), 120);
    EXPECT_EQ(Base::ScreenFactor(1170, 2532), 6);
    // With a zero side the other side is returned.
    EXPECT_EQ(Base::ScreenFactor(7, 0), 7);
}

}  // namespace
