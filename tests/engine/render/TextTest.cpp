/*
 * Checks text drawing, measuring, colour tags and UTF-8 decoding. Drawing tests render a string
 * and then scan the image for the bounds of its ink, which avoids depending on exact glyph shapes.
 * Tests that need glyphs share a fixture that skips them when the default font is not loaded; the
 * tag and decoding tests run without it.
 */
#include "engine/render/raster/Text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Bounds of the pixels that hold ink.
struct Ink {
    // The bounds start inside out, so the first inked pixel sets all four through min and max.
    // Both ends are inclusive, and x1 stays at -1 when nothing was drawn.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool Any() const { return x1 >= 0; }
};

Ink InkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Any alpha above zero counts, so the faint edges of glyphs widen the bounds too.
            if (image.At(x, y).a > 0) {
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
        }
    }
    return ink;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!Font::Default().Loaded())
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
};

TEST_F(TextTest, DrawsInkInsideTheRectInItsColour) {
    Image image(200, 60);
    Raster raster(image);
    DrawText(raster, "Hello", {1, 0, 0, 1}, {.size = 32}, {10, 10, 180, 40});
    Ink ink = InkOf(image);
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.x0, 10);
    EXPECT_GE(ink.y0, 10);
    EXPECT_LT(ink.y1, 50);
    // Edge pixels are blended, so the test asks only for one fully covered pixel of pure red
    // within the ink.
    bool red = false;
    for (int y = ink.y0; y <= ink.y1; ++y)
        for (int x = ink.x0; x <= ink.x1; ++x) red |= image.At(x, y) == Pixel{255, 0, 0, 255};
    EXPECT_TRUE(red);
}

struct AnchorCase {
    TextAnchor anchor;
    bool right;   // ink in the right half
    bool bottom;  // ink in the bottom half
};

class TextAnchorTest : public TextTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TextAnchorTest, InkFollowsAlignment) {
    Image image(400, 200);
    Raster raster(image);
    DrawText(raster, "Ab", {1, 1, 1, 1}, {.size = 24, .anchor = GetParam().anchor}, {0, 0, 400, 200});
    Ink ink = InkOf(image);
    ASSERT_TRUE(ink.Any());
    // The left end of the ink decides: beyond column 200 the whole text is in the right half. The
    // row check works the same way with the top of the ink.
    EXPECT_EQ(ink.x0 > 200, GetParam().right);
    EXPECT_EQ(ink.y0 > 100, GetParam().bottom);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAnchorTest,
                         ::testing::Values(AnchorCase{TextAnchor::UpperLeft, false, false},
                                           AnchorCase{TextAnchor::UpperRight, true, false},
                                           AnchorCase{TextAnchor::LowerLeft, false, true},
                                           AnchorCase{TextAnchor::LowerRight, true, true}),
                         [](const auto& info) {
                             return "anchor" + std::to_string(static_cast<int>(info.param.anchor));
                         });

TEST_F(TextTest, CentredTextIsCentred) {
    Image image(400, 200);
    Raster raster(image);
    DrawText(raster, "MMMM", {1, 1, 1, 1}, {.size = 24, .anchor = TextAnchor::MiddleCenter},
             {0, 0, 400, 200});
    Ink ink = InkOf(image);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 200, 4);
    // The vertical tolerance is wider because capitals leave the room for descenders empty, so
    // their ink is not centred in the line.
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 100, 12);
}

TEST_F(TextTest, WrapBreaksAtSpacesWithinTheWidth) {
    TextStyle style{.size = 20};
    // A width of 0 sets no limit, so only newlines break the text.
    TextExtent one = MeasureText("alpha beta gamma", style, 0);
    EXPECT_EQ(one.lines, 1);
    // At 60% of the full width the three words no longer fit on one line but do fit on two.
    TextExtent wrapped = MeasureText("alpha beta gamma", style, one.width * 0.6f);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, one.width * 0.6f);
    EXPECT_FLOAT_EQ(wrapped.height, 2 * one.height);
    EXPECT_EQ(MeasureText("a\nb\nc", style, 0).lines, 3);
    style.wrap = false;
    EXPECT_EQ(MeasureText("alpha beta gamma", style, one.width * 0.6f).lines, 1);
}

TEST_F(TextTest, GlyphsAreCachedAcrossDraws) {
    Image image(200, 60);
    Raster raster(image);
    DrawText(raster, "cache me", {1, 1, 1, 1}, {.size = 17}, {0, 0, 200, 60});
    // The default font is shared by the tests, so the count is compared with itself after the
    // first draw and not with a fixed number.
    std::size_t cached = Font::Default().CachedGlyphCount();
    DrawText(raster, "cache me", {1, 1, 1, 1}, {.size = 17}, {0, 0, 200, 60});
    EXPECT_EQ(Font::Default().CachedGlyphCount(), cached);
}

struct TagCase {
    const char* input;
    std::vector<TextRun> runs;
};

class ColorTagTest : public ::testing::TestWithParam<TagCase> {};

constexpr Rgba kBase{0, 0, 0, 1};

TEST_P(ColorTagTest, Parses) {
    std::vector<TextRun> runs = ParseColorTags(GetParam().input, kBase);
    // Stops here on a mismatch, since the loop below indexes the expected runs by the actual
    // count.
    ASSERT_EQ(runs.size(), GetParam().runs.size()) << GetParam().input;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text);
        EXPECT_EQ(runs[i].color, GetParam().runs[i].color) << GetParam().input << " run " << i;
    }
}

// Six digits mean full alpha, and eight give it last: 80 in hex is 128 / 255. A closing tag
// returns to the enclosing colour, so "z" is green again after the blue "y". A tag with a bad
// colour stays in the text together with its closing tag, while bold tags are dropped and their
// text kept.
INSTANTIATE_TEST_SUITE_P(
    Tags, ColorTagTest,
    ::testing::Values(TagCase{"plain", {{"plain", kBase}}},
                      TagCase{"a<color=#FF000080>b</color>c",
                              {{"a", kBase}, {"b", {1, 0, 0, 128 / 255.0f}}, {"c", kBase}}},
                      TagCase{"<color=#00FF00>x<color=#0000FFFF>y</color>z</color>",
                              {{"x", {0, 1, 0, 1}}, {"y", {0, 0, 1, 1}}, {"z", {0, 1, 0, 1}}}},
                      TagCase{"<color=#XYZ>bad</color>", {{"<color=#XYZ>bad</color>", kBase}}},
                      TagCase{"1 < 2 > 0", {{"1 < 2 > 0", kBase}}},
                      TagCase{"<b>bold</b>", {{"bold", kBase}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Utf8Test, DecodesAndReplacesMalformed) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), U"a\u00e9\u20ac");
    // The literal is split because the b would otherwise be read as another hex digit of the
    // escape.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              U"\uFFFDb");
    // A three-byte sequence cut short gives one replacement character for each byte left, so two
    // here.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
