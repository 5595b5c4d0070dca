/*
 * Checks the conversion between numbers and text that does not depend on the device's language.
 * Parsing returns an optional, so unreadable text differs from a real zero, and a table pairs each
 * text with the result wanted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analytics/NumberText.h"

namespace {

using Base::ParseFloatEnUs;

struct FloatCase {
    std::string text;
    std::optional<float> want;
};

class FloatTexts : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTexts, ParseEnUs) {
    EXPECT_EQ(ParseFloatEnUs(GetParam().text), GetParam().want);
}

// Outer spaces, a leading plus and a bare point on either side are accepted, while commas, hex and
// a missing mantissa or exponent are not. Out-of-range texts still parse: too large gives
// infinity, too small gives zero.
INSTANTIATE_TEST_SUITE_P(Table, FloatTexts,
                         ::testing::Values(FloatCase{"1.5", 1.5f}, FloatCase{"  -2.25e1 ", -22.5f},
                                           FloatCase{"+3", 3.0f}, FloatCase{".5", 0.5f},
                                           FloatCase{"5.", 5.0f}, FloatCase{"0.1", 0.1f},
                                           FloatCase{"1,5", std::nullopt}, FloatCase{"1,000", std::nullopt},
                                           FloatCase{"", std::nullopt}, FloatCase{"e5", std::nullopt},
                                           FloatCase{"1e", std::nullopt}, FloatCase{"0x10", std::nullopt},
                                           FloatCase{"abc", std::nullopt},
                                           FloatCase{"1e39", std::numeric_limits<float>::infinity()},
                                           FloatCase{"-1e400", -std::numeric_limits<float>::infinity()},
                                           FloatCase{"1e-50", 0.0f},
                                           FloatCase{"-infinity", -std::numeric_limits<float>::infinity()}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Kept out of the table because NaN does not equal itself, so EXPECT_EQ would fail on a correct
// result.
TEST(FloatTexts, NaNReadsAsNaN) {
    EXPECT_TRUE(std::isnan(*ParseFloatEnUs("NaN")));
}

TEST(NumberTexts, Formatting) {
    // The float overload matters: 0.1f widened to double would need 0.10000000149011612.
    EXPECT_EQ(Base::ShortestText(0.1f), "0.1");
    EXPECT_EQ(Base::ShortestText(3.5), "3.5");
    EXPECT_EQ(Base::FixedText(2.5333, 1), "2.5");
    EXPECT_EQ(Base::FixedText(0.0, 1), "0.0");
}

}  // namespace
