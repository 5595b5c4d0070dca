// Pins the exact pixels of a table of shapes, so a faster rasterizer cannot drift in its anti-aliasing,
// blending or clipping. A failing case prints its new hash; only accept it when the change is meant.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/render/raster/Raster.h"

namespace engine {
namespace {

// One shape with its fill and map, plus the hash expected after both draws of the test. The box is
// in the shape's own coordinates; the map takes it to pixels.
struct GoldenCase {
    const char* name;
    ShapeStyle style;
    PixelRect box;
    Rgba fill;
    Affine2D map;
    bool cropped;
    std::uint64_t hash;
};

// Mixes in the four bytes of each word, lowest first, by shifting, so the byte order of the
// machine does not matter. The xor comes before the multiply, which makes the result depend on the
// position of each byte. A change to the constants or the order would invalidate every stored
// hash.
std::uint64_t HashOf(const Image& image) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t w : image.Words()) {
        for (int i = 0; i < 4; ++i) {
            h ^= (w >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// A 160 x 120 image with a half-transparent gradient under part of it, so blending meets varied pixels.
Image Backdrop() {
    Image image(160, 120);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The sum x + y runs from 0 to 218, so alpha climbs from 60 to 219 and then starts
            // again at 60, which always fits a byte. Columns from 100 on are left as the image was
            // created, so shapes also meet bare pixels.
            const auto a = static_cast<std::uint8_t>(60 + (x + y) % 160);
            // Pixels hold premultiplied colour, so no channel may exceed alpha. Halves and thirds
            // of alpha keep to that: alpha 60 gives {30, 0, 20, 60}.
            image.Set(x, y, Pixel{static_cast<std::uint8_t>(a / 2), 0, static_cast<std::uint8_t>(a / 3), a});
        }
    }
    return image;
}

// Turns about the origin, scales evenly and then moves the origin to (tx, ty). The turned cases
// therefore use boxes centred on the origin, which puts the middle of the shape at (70, 60).
Affine2D Turned(float degrees, float tx, float ty, float scale = 1.0f) {
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(r) * scale, s = std::sin(r) * scale;
    return {c, s, -s, c, tx, ty};
}

class RasterGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RasterGoldenTest, PixelsUnchanged) {
    const GoldenCase& c = GetParam();
    // Both draws go onto this one image and are hashed together, so a changed hash alone does not
    // tell which of the two draws moved.
    Image image = Backdrop();
    Raster raster(image);
    // The crop is derived from the unmapped box, so it shares the shape's coordinates. It keeps
    // the width from 30% to 75% and the first 80% of the height: a box at x 10.3 and 90.5 wide is
    // kept from about 37.45 to 78.18.
    const PixelRect crop{c.box.x + c.box.w * 0.3f, c.box.y, c.box.w * 0.45f, c.box.h * 0.8f};
    raster.DrawShape(c.style, c.box, c.fill, c.map, c.cropped ? &crop : nullptr);
    // The same shape again under a clip, to cover rows and columns cut by it.
    raster.SetClip({37.5f, 21.0f, 70.0f, 63.0f});
    // Rotating the channels and halving alpha makes this draw differ from the one beneath it:
    // orange {1, 0.5, 0.1, 1} becomes {0.1, 1, 0.5, 0.5}. The shift by fractions of a pixel also
    // gives the edges new coverage values.
    raster.DrawShape(c.style, c.box, {c.fill.b, c.fill.r, c.fill.g, c.fill.a * 0.5f},
                     Affine2D::Translate(9.25f, 5.5f) * c.map, c.cropped ? &crop : nullptr);
    const std::uint64_t got = HashOf(image);
    EXPECT_EQ(got, c.hash) << c.name << ": 0x" << std::hex << got;
}

constexpr Rgba kOrange{1, 0.5f, 0.1f, 1};
constexpr Rgba kSeeThrough{0.2f, 0.7f, 0.9f, 0.6f};
constexpr Rgba kLine{0.1f, 0.1f, 0.1f, 1};
// The style values are the kind, the corner radius, the outline width and the outline colour, in
// that order.
const ShapeStyle kRect{ShapeKind::Rectangle};
const ShapeStyle kRound{ShapeKind::RoundedRectangle, 12};
const ShapeStyle kEllipse{ShapeKind::Ellipse};
const ShapeStyle kRectLine{ShapeKind::Rectangle, 0, 3.5f, kLine};
const ShapeStyle kRoundLine{ShapeKind::RoundedRectangle, 14, 4, {0.9f, 0.9f, 0.2f, 0.7f}};
const ShapeStyle kEllipseLine{ShapeKind::Ellipse, 0, 2.5f, kLine};
// At 0.4 wide the outline can never fill a whole pixel, so each pixel it touches has partial
// coverage. Its case uses a fill of zero alpha, which leaves the outline alone to decide the
// result.
const ShapeStyle kHairline{ShapeKind::Ellipse, 0, 0.4f, kLine};
const Affine2D kId{};
// The negative y scale turns the shape upside down: y from 0 to 80 lands on 100.2 down to 40.2,
// while x from 0 to 60 lands on 5.3 to 95.3.
const Affine2D kFlipped{1.5f, 0, 0, -0.75f, 5.3f, 100.2f};

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores. The hashes also depend on the backdrop, the crop fractions, the clip and the
// second draw, so changing any of those means renewing the whole table. The turned ellipse has a 2
// x 1.2 box enlarged 45 times, which covers 90 x 54 pixels through a map that both scales and
// turns.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RasterGoldenTest,
    ::testing::Values(
        GoldenCase{"rect_fractional",
                   kRect,
                   {10.3f, 8.6f, 90.5f, 60.2f},
                   kOrange,
                   kId,
                   false,
                   0xc1a0ce995ba88d4dull},
        GoldenCase{"rect_see_through",
                   kRect,
                   {10.3f, 8.6f, 90.5f, 60.2f},
                   kSeeThrough,
                   kId,
                   false,
                   0xe882b704075b534eull},
        GoldenCase{"round_fractional",
                   kRound,
                   {12.7f, 10.2f, 100.1f, 70.4f},
                   kOrange,
                   kId,
                   false,
                   0x15829efa58715fcfull},
        GoldenCase{"round_see_through",
                   kRound,
                   {12.7f, 10.2f, 100.1f, 70.4f},
                   kSeeThrough,
                   kId,
                   false,
                   0xb4aa18aab2e98003ull},
        GoldenCase{"ellipse_fractional",
                   kEllipse,
                   {14.2f, 6.9f, 101.3f, 83.7f},
                   kOrange,
                   kId,
                   false,
                   0x136d23c68ef4dfc4ull},
        GoldenCase{"ellipse_flat",
                   kEllipse,
                   {4.6f, 40.3f, 140.2f, 9.1f},
                   kSeeThrough,
                   kId,
                   false,
                   0xca65ad9c5c835e1cull},
        GoldenCase{"ellipse_tall",
                   kEllipse,
                   {70.1f, 2.2f, 6.3f, 110.5f},
                   kOrange,
                   kId,
                   false,
                   0x86f1284b630e2a76ull},
        GoldenCase{
            "ellipse_tiny", kEllipse, {30.4f, 30.4f, 0.7f, 0.6f}, kOrange, kId, false, 0x2ecf5f99653f2f0cull},
        GoldenCase{"rect_outline",
                   kRectLine,
                   {10.3f, 8.6f, 90.5f, 60.2f},
                   kSeeThrough,
                   kId,
                   false,
                   0xf714cbc452e62867ull},
        GoldenCase{"round_outline",
                   kRoundLine,
                   {12.7f, 10.2f, 100.1f, 70.4f},
                   kOrange,
                   kId,
                   false,
                   0x8dd071af49cebf29ull},
        GoldenCase{"ellipse_outline",
                   kEllipseLine,
                   {14.2f, 6.9f, 101.3f, 83.7f},
                   kSeeThrough,
                   kId,
                   false,
                   0x7dafeb0d593d4428ull},
        GoldenCase{"ellipse_hairline",
                   kHairline,
                   {14.2f, 6.9f, 101.3f, 83.7f},
                   {1, 1, 1, 0},
                   kId,
                   false,
                   0xcd8c262383ff78f3ull},
        GoldenCase{
            "round_flipped", kRoundLine, {0, 0, 60, 80}, kSeeThrough, kFlipped, false, 0x26a4d0ce221d4a7cull},
        GoldenCase{
            "ellipse_flipped", kEllipseLine, {0, 0, 60, 80}, kOrange, kFlipped, false, 0x29f8241bbe4039b6ull},
        GoldenCase{"rect_turned",
                   kRectLine,
                   {-40, -25, 80, 50},
                   kOrange,
                   Turned(27, 70, 60),
                   false,
                   0x925e942264407389ull},
        GoldenCase{"round_turned",
                   kRound,
                   {-40, -25, 80, 50},
                   kSeeThrough,
                   Turned(63, 70, 60),
                   false,
                   0xb6b9a46cb4284a76ull},
        GoldenCase{"ellipse_turned",
                   kEllipseLine,
                   {-1, -0.6f, 2, 1.2f},
                   kOrange,
                   Turned(41, 70, 60, 45),
                   false,
                   0xd5225fe3e8bc907ull},
        GoldenCase{"rect_cropped",
                   kRectLine,
                   {10.3f, 8.6f, 90.5f, 60.2f},
                   kOrange,
                   kId,
                   true,
                   0xef26f5881ee0d8fdull},
        GoldenCase{"ellipse_cropped",
                   kEllipse,
                   {14.2f, 6.9f, 101.3f, 83.7f},
                   kSeeThrough,
                   kId,
                   true,
                   0xb974c3b079b9f695ull},
        GoldenCase{"round_turned_cropped",
                   kRoundLine,
                   {-40, -25, 80, 50},
                   kOrange,
                   Turned(15, 70, 60),
                   true,
                   0xc330c4e8f9c5f8edull}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
