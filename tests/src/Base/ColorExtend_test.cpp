/*
 * Pins the text and alpha results of the colour helpers, including channels that are out of range
 * or NaN.
 */
#include "Base/ColorExtend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Base::ColorExtend;
using engine::Color;

TEST(ColorExtendTest, ColourTags) {
    EXPECT_EQ(ColorExtend::ConvertStringColor("abc", Color::white()), "<color=#FFFFFFFF>abc</color>");
    // The alpha digits come from the second argument, not the colour: 128 is 80 in hex. Green 0.5
    // x 255 = 127.5 also becomes 80.
    EXPECT_EQ(ColorExtend::ConverterColor(Color(1.0f, 0.5f, 0.0f, 1.0f), 128), "FF800080");
    // Channels are clamped first: 2.0 gives FF, -1.0 gives 00, and 0.2 x 255 = 51 gives 33.
    EXPECT_EQ(ColorExtend::ConverterColor(Color(2.0f, -1.0f, 0.2f, 1.0f), 0), "FF003300");
    EXPECT_EQ(ColorExtend::ConverterColor(Color(NAN, 0.0f, 0.0f, 1.0f), 255), "#BE0A00");
}

TEST(ColorExtendTest, Alphas) {
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    // The integer overload counts in 255ths, so 51 / 255 = 0.2, while the float overload takes the
    // alpha as it is. Negative or NaN alphas become 1.
    EXPECT_EQ(ColorExtend::SetAlpha(c, 51).a, 0.2f);
    EXPECT_EQ(ColorExtend::SetAlpha(c, -3).a, 1.0f);
    EXPECT_EQ(ColorExtend::SetAlpha(c, 0.25f).a, 0.25f);
    EXPECT_EQ(ColorExtend::SetAlpha(c, -0.5f).a, 1.0f);
    EXPECT_EQ(ColorExtend::SetAlpha(c, NAN).a, 1.0f);
    EXPECT_EQ(ColorExtend::SetAlpha(c, 0.25f).g, 0.2f);
}

}  // namespace
