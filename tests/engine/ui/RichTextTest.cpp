/*
 * Checks how colour markup is split into runs, how it is stripped for display, and how colour
 * strings are read. A run without a colour holds no value, which leaves the choice of a default to
 * whoever draws it. Markup that cannot be parsed stays in the text as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(RichText, SplitsColourRuns) {
    auto runs = ParseRichText("Get <color=#FF000080>3</color> stars");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (TextRun{"Get ", std::nullopt}));
    ASSERT_TRUE(runs[1].color.has_value());
    EXPECT_EQ(runs[1].text, "3");
    EXPECT_FLOAT_EQ(runs[1].color->r, 1.0f);
    EXPECT_FLOAT_EQ(runs[1].color->g, 0.0f);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(runs[1].color->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[2], (TextRun{" stars", std::nullopt}));
}

// A closing tag returns to the colour that was in force before its opening tag, so c is blue again
// and d has none.
TEST(RichText, NestsAndRestoresOuterColour) {
    auto runs = ParseRichText("<color=#0000FFFF>a<color=red>b</color>c</color>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].color, (ColorF{0, 0, 1, 1}));
    EXPECT_EQ(runs[1].color, (ColorF{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color, (ColorF{0, 0, 1, 1}));
    EXPECT_EQ(runs[3], (TextRun{"d", std::nullopt}));
}

struct LiteralCase {
    const char* input;
    // The text left after stripping; equal to the input where nothing counts as markup.
    const char* shown;
};

class LiteralTable : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralTable, MalformedMarkupIsShownAsWritten) {
    EXPECT_EQ(StripRichText(GetParam().input), GetParam().shown);
}

// A tag with five digits or a non-hex digit opens nothing, so its closing tag is literal too, like
// the stray one in a</color>b. A valid tag left open is still removed, and quotes around the value
// are accepted.
INSTANTIATE_TEST_SUITE_P(Markup, LiteralTable,
                         ::testing::Values(LiteralCase{"plain", "plain"},
                                           LiteralCase{"<color=#12345>x</color>", "<color=#12345>x</color>"},
                                           LiteralCase{"<color=#GG0000FF>x", "<color=#GG0000FF>x"},
                                           LiteralCase{"a</color>b", "a</color>b"},
                                           LiteralCase{"<color=#FFFFFFFF>open", "open"},
                                           LiteralCase{"<color=#BE0A00FF>9</color>", "9"},
                                           LiteralCase{"1 < 2 <color", "1 < 2 <color"},
                                           LiteralCase{"<color=\"#00FF00\">q</color>", "q"}));

// Six digits mean full alpha, and BE is 190. The hash is required for hex values, a five-digit
// value fails, and plain names are accepted.
TEST(RichText, HtmlColours) {
    ColorF c;
    ASSERT_TRUE(ParseHtmlColor("#BE0A00", c));
    EXPECT_NEAR(c.r, 190.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FALSE(ParseHtmlColor("BE0A00", c));
    EXPECT_FALSE(ParseHtmlColor("#BE0A0", c));
    EXPECT_TRUE(ParseHtmlColor("white", c));
}

}  // namespace
}  // namespace engine::ui
