/*
 * Checks the rasterizer by drawing on small images and reading back single pixels whose values can
 * be worked out by hand. Tables of cases cover shape edges and blending, and separate tests cover
 * maps, clips, crops, masks and input that must draw nothing. Later tests compare the axis-aligned
 * path with the general one, and check how coverage adds up where two sides of an outline share a
 * pixel. Colours go in as floats with straight alpha and are read back as premultiplied bytes.
 */
#include "engine/render/raster/Raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Pixel kRedPx{255, 0, 0, 255};
constexpr Pixel kBluePx{0, 0, 255, 255};
constexpr Pixel kWhitePx{255, 255, 255, 255};
constexpr Pixel kNone{0, 0, 0, 0};

// A style and the one pixel to look at after drawing it. The points are mostly chosen well inside
// or outside the shape, so that the expected value is exact and needs no tolerance.
struct ShapeCase {
    const char* name;
    ShapeStyle style;
    int x, y;
    Pixel expected;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// A 100 x 60 shape at (10, 20) on a 120 x 100 transparent image.
TEST_P(ShapeTest, PixelAtPoint) {
    const ShapeCase& c = GetParam();
    Image image(120, 100);
    Raster raster(image);
    raster.DrawShape(c.style, {10, 20, 100, 60}, kRed);
    EXPECT_EQ(image.At(c.x, c.y), c.expected) << c.name << " at " << c.x << "," << c.y;
}

const ShapeStyle kRect{ShapeKind::Rectangle};
// The corner circle of radius 20 has its centre at (30, 40). The middle of pixel (11, 21) is about
// 26 away from it, so the corner case expects nothing there.
const ShapeStyle kRound{ShapeKind::RoundedRectangle, 20};
const ShapeStyle kEllipse{ShapeKind::Ellipse};
// The outline lies inside the box: with the top at 20 and a width of 5, row 24 is the last white
// one and the fill starts at row 25.
const ShapeStyle kOutlined{ShapeKind::Rectangle, 0, 5, {1, 1, 1, 1}};

// Boxes include their left and top edges but not their right and bottom ones: 10 + 100 makes
// column 109 the last one drawn and 110 the first one empty.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest,
                         ::testing::Values(ShapeCase{"rect inside", kRect, 11, 21, kRedPx},
                                           ShapeCase{"rect last pixel", kRect, 109, 79, kRedPx},
                                           ShapeCase{"rect right of it", kRect, 110, 50, kNone},
                                           ShapeCase{"rect above it", kRect, 50, 19, kNone},
                                           ShapeCase{"rounded corner cut", kRound, 11, 21, kNone},
                                           ShapeCase{"rounded edge middle", kRound, 11, 50, kRedPx},
                                           ShapeCase{"rounded top middle", kRound, 60, 20, kRedPx},
                                           ShapeCase{"ellipse corner cut", kEllipse, 15, 25, kNone},
                                           ShapeCase{"ellipse centre", kEllipse, 60, 50, kRedPx},
                                           ShapeCase{"ellipse left tip", kEllipse, 11, 50, kRedPx},
                                           ShapeCase{"outline at edge", kOutlined, 12, 50, kWhitePx},
                                           ShapeCase{"outline inner side", kOutlined, 60, 24, kWhitePx},
                                           ShapeCase{"fill inside outline", kOutlined, 60, 26, kRedPx}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Test names may not contain spaces, so those become underscores. Two
                             // case names must still differ after this change.
                             for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

TEST(RasterTest, HalfCoveredEdgePixelBlendsHalf) {
    Image image(10, 10);
    Raster raster(image);
    // The box spans x from 2.5 to 7.5, so it covers half of pixel 2 and all of pixel 3. Half of
    // 255 is 127.5, hence 128 with a tolerance of one.
    raster.FillRect({2.5f, 0, 5, 10}, kWhite);
    Pixel edge = image.At(2, 5);
    EXPECT_NEAR(edge.a, 128, 1);
    EXPECT_EQ(image.At(3, 5), kWhitePx);
}

struct BlendCase {
    const char* name;
    Rgba under;
    Rgba over;
    Pixel expected;
};

class BlendTest : public ::testing::TestWithParam<BlendCase> {};

// Fills the same area twice, so the second colour is laid over the first by source plus
// destination times one minus source alpha.
TEST_P(BlendTest, PremultipliedOver) {
    const BlendCase& c = GetParam();
    Image image(4, 4);
    Raster raster(image);
    raster.FillRect({0, 0, 4, 4}, c.under);
    raster.FillRect({0, 0, 4, 4}, c.over);
    Pixel p = image.At(1, 1);
    EXPECT_NEAR(p.r, c.expected.r, 1) << c.name;
    EXPECT_NEAR(p.g, c.expected.g, 1) << c.name;
    EXPECT_NEAR(p.b, c.expected.b, 1) << c.name;
    EXPECT_NEAR(p.a, c.expected.a, 1) << c.name;
}

// In the last case the blue beneath is 0.5 once premultiplied, and the white on top adds 0.25 to
// each channel. Blue becomes 0.25 + 0.5 * 0.75 = 0.625, about 160, and alpha comes out the same.
// Alpha above one acts as one, and alpha below zero leaves the blue as it was.
INSTANTIATE_TEST_SUITE_P(
    Blending, BlendTest,
    ::testing::Values(
        BlendCase{"half red over blue", kBlue, {1, 0, 0, 0.5f}, {128, 0, 127, 255}},
        BlendCase{"half red over nothing", {0, 0, 0, 0}, {1, 0, 0, 0.5f}, {128, 0, 0, 128}},
        BlendCase{"alpha above one clamps", kBlue, {1, 0, 0, 3.0f}, kRedPx},
        BlendCase{"colour above one clamps", kBlue, {4, 0, 0, 1}, kRedPx},
        BlendCase{"negative alpha draws nothing", kBlue, {1, 0, 0, -1}, kBluePx},
        BlendCase{"quarter white over half blue", {0, 0, 1, 0.5f}, {1, 1, 1, 0.25f}, {64, 64, 160, 160}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RasterTest, LaterShapesDrawOverEarlier) {
    Image image(20, 20);
    Raster raster(image);
    raster.FillRect({0, 0, 20, 20}, kBlue);
    raster.FillRect({5, 5, 10, 10}, kRed);
    EXPECT_EQ(image.At(10, 10), kRedPx);
    EXPECT_EQ(image.At(2, 2), kBluePx);
}

TEST(RasterTest, RotatedSquareLeavesItsBoxCornersEmpty) {
    Image image(100, 100);
    Raster raster(image);
    // A 40 x 40 square about the origin, turned 45 degrees and moved to (50, 50).
    const float c = std::cos(std::numbers::pi_v<float> / 4), s = std::sin(std::numbers::pi_v<float> / 4);
    Affine2D turn{c, s, -s, c, 50, 50};
    raster.DrawShape({}, {-20, -20, 40, 40}, kRed, turn);
    EXPECT_EQ(image.At(50, 50), kRedPx);
    // In the turned square |dx| + |dy| from the centre stays within 28.3. The farthest corner of
    // this pixel, (51, 23), gives 28, so the pixel is fully covered.
    EXPECT_EQ(image.At(50, 23), kRedPx);  // the top tip reaches 50 - 28.3
    EXPECT_EQ(image.At(32, 32), kNone);   // inside the unturned square, outside the turned one
}

TEST(RasterTest, ClipLimitsDrawing) {
    Image image(20, 20);
    Raster raster(image);
    // The clip runs from 5 up to but not including 10, so 9 is the last row and column drawn.
    raster.SetClip({5, 5, 5, 5});
    raster.FillRect({0, 0, 20, 20}, kRed);
    EXPECT_EQ(image.At(5, 5), kRedPx);
    EXPECT_EQ(image.At(9, 9), kRedPx);
    EXPECT_EQ(image.At(10, 10), kNone);
    EXPECT_EQ(image.At(4, 4), kNone);
}

TEST(RasterTest, ShapesOutsideOrDegenerateDrawNothing) {
    Image image(10, 10);
    Raster raster(image);
    raster.FillRect({-50, -50, 10, 10}, kRed);
    raster.FillRect({2, 2, 0, 5}, kRed);
    // A zero scale flattens the shape to no area and leaves a map that cannot be inverted; the
    // next line puts a NaN in its place. Both must leave the image untouched.
    raster.DrawShape({}, {0, 0, 10, 10}, kRed, Affine2D::Scale(0, 1));
    raster.DrawShape({}, {0, 0, 10, 10}, kRed, Affine2D::Scale(NAN, 1));
    EXPECT_EQ(image, Image(10, 10));
}

TEST(RasterTest, BlendMaskUsesCoverage) {
    Image image(4, 1);
    Raster raster(image);
    // Each byte scales the colour's alpha: with opaque white, 128 gives alpha 128 and 0 leaves the
    // pixel alone.
    const std::uint8_t mask[4] = {0, 255, 128, 0};
    raster.BlendMask(0, 0, 4, 1, mask, 4, kWhite);
    EXPECT_EQ(image.At(0, 0), kNone);
    EXPECT_EQ(image.At(1, 0), kWhitePx);
    EXPECT_EQ(image.At(2, 0).a, 128);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class PathAgreementTest : public ::testing::TestWithParam<ShapeKind> {};

// Shapes that only scale and move take a faster path; it must draw what the general one draws.
TEST_P(PathAgreementTest, AxisAlignedMatchesGeneral) {
    const ShapeStyle style{GetParam(), 6, 2, {0, 0, 0, 1}};
    Image fast(80, 60), general(80, 60);
    Raster(fast).DrawShape(style, {0, 0, 30, 20}, {1, 0.5f, 0, 0.8f}, Affine2D{2, 0, 0, 2, 10.3f, 9.6f});
    // The tiny off-diagonal term makes the map count as not axis-aligned. Across 30 units it
    // shifts a point by only 0.00003 pixels, so the geometry is the same for both images.
    Raster(general).DrawShape(style, {0, 0, 30, 20}, {1, 0.5f, 0, 0.8f},
                              Affine2D{2, 1e-6f, 0, 2, 10.3f, 9.6f});
    int worst = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            Pixel a = fast.At(x, y), b = general.At(x, y);
            // Keeps the largest difference in any channel. The bytes widen to int before the
            // subtraction, so a negative difference does not wrap around.
            worst = std::max(
                {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    }
    EXPECT_LE(worst, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PathAgreementTest,
                         ::testing::Values(ShapeKind::Rectangle, ShapeKind::RoundedRectangle,
                                           ShapeKind::Ellipse));

// A thin outlined bar whose two sides lie in one pixel column: that pixel is covered by both sides'
// areas at once (0.3 + 0.3 of it), whether the map only moves the bar or also turns it a little.
class OutlineSidesTest : public ::testing::TestWithParam<Affine2D> {};

TEST_P(OutlineSidesTest, SidesMeetingInAPixelCoverItOnce) {
    Image image(20, 20);
    Raster raster(image);
    const ShapeStyle bar{ShapeKind::Rectangle, 0, 0.3f, {0, 0, 0, 1}};
    // The sides cover 10.05 to 10.35 and 10.65 to 10.95, so 0.6 of pixel 10, and 0.6 * 255 = 153.
    // Blending them one after the other would give 1 - 0.7 * 0.7 = 0.51, about 130. The fill has
    // zero alpha and adds nothing.
    raster.DrawShape(bar, {10.05f, 2, 0.9f, 16}, {1, 1, 1, 0}, GetParam());
    EXPECT_NEAR(image.At(10, 10).a, 153, 2);
}

INSTANTIATE_TEST_SUITE_P(Maps, OutlineSidesTest,
                         ::testing::Values(Affine2D{}, Affine2D{1, 1e-6f, 0, 1, 0, 0}));

TEST(RasterTest, CropCutsTheShape) {
    Image image(40, 20);
    Raster raster(image);
    const PixelRect crop{0, 0, 15, 20};
    // The ellipse reaches x = 30, but the crop ends at 15, so column 14 is the last one drawn.
    raster.DrawShape({ShapeKind::Ellipse}, {0, 0, 30, 20}, kRed, {}, &crop);
    EXPECT_EQ(image.At(14, 10), kRedPx);
    EXPECT_EQ(image.At(16, 10), kNone);
}

}  // namespace
}  // namespace engine
