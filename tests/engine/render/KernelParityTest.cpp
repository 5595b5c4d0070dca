// The baseline (SSE2) and AVX2 kernels must draw the same bytes: shapes of every class drawn both ways over
// varied backdrops, and each kernel fed the same edge cases. Skipped where the CPU has no AVX2; the
// ".sse2" copies of the render tests (HOUSE_SIMD=sse2) run the golden pixels on the baseline as well.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/render/raster/Kernels.h"
#include "engine/render/raster/Raster.h"

namespace engine {
namespace {

using raster::SimdLevel;

// A fixed sequence, so every run draws the same.
struct Lcg {
    std::uint32_t state = 12345;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    float Unit() { return static_cast<float>(Next()) / 16777216.0f; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

// A valid premultiplied pixel (no channel above alpha), opaque, clear or in between.
std::uint32_t RandomPixel(Lcg& rnd) {
    const int pick = rnd.Below(4);
    const std::uint32_t a = pick == 0 ? 255u : pick == 1 ? 0u : rnd.Next() % 256u;
    auto ch = [&] { return a == 0 ? 0u : rnd.Next() % (a + 1); };
    return ch() | ch() << 8 | ch() << 16 | a << 24;
}

Image Backdrop(int w, int h, std::uint32_t seed) {
    Lcg rnd{seed};
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.Row(y)[x] = RandomPixel(rnd);
    }
    return image;
}

class KernelParityTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!raster::CpuHas(SimdLevel::Avx2))
            GTEST_SKIP() << "no AVX2 here: only the baseline runs";
    }
    void TearDown() override { raster::UseSimd(initial_); }

    // What `draw` leaves in a copy of `start`, drawn with each level's kernels.
    template <class Draw>
    void ExpectSameBytes(const Image& start, Draw draw, const char* what) {
        Image base = start, wide = start;
        ASSERT_TRUE(raster::UseSimd(SimdLevel::Sse2));
        draw(base);
        ASSERT_TRUE(raster::UseSimd(SimdLevel::Avx2));
        draw(wide);
        for (int y = 0; y < start.Height(); ++y) {
            for (int x = 0; x < start.Width(); ++x) {
                ASSERT_EQ(base.Row(y)[x], wide.Row(y)[x]) << what << ": pixel " << x << ", " << y;
            }
        }
    }

    SimdLevel initial_ = raster::ActiveSimd();
};

struct ShapeClass {
    const char* name;
    ShapeStyle style;
    float alpha;
    float turn;  // degrees
    bool cropped;
};

const ShapeClass kClasses[] = {
    {"rect", {ShapeKind::Rectangle}, 1.0f, 0, false},
    {"rect_see_through", {ShapeKind::Rectangle}, 0.6f, 0, false},
    {"round", {ShapeKind::RoundedRectangle, 9}, 1.0f, 0, false},
    {"ellipse", {ShapeKind::Ellipse}, 1.0f, 0, false},
    {"ellipse_see_through", {ShapeKind::Ellipse}, 0.35f, 0, false},
    {"rect_outline", {ShapeKind::Rectangle, 0, 3.5f, {0.1f, 0.1f, 0.1f, 1}}, 1.0f, 0, false},
    {"round_outline", {ShapeKind::RoundedRectangle, 12, 4, {0.9f, 0.9f, 0.2f, 0.7f}}, 0.8f, 0, false},
    {"ellipse_hairline", {ShapeKind::Ellipse, 0, 0.4f, {0.1f, 0.1f, 0.1f, 1}}, 1.0f, 0, false},
    {"outline_only", {ShapeKind::RoundedRectangle, 6, 2.5f, {0.2f, 0.4f, 0.9f, 1}}, 0.0f, 0, false},
    {"rect_turned", {ShapeKind::Rectangle}, 1.0f, 23, false},
    {"round_turned_outline", {ShapeKind::RoundedRectangle, 10, 3, {0, 0, 0, 1}}, 0.7f, 61, false},
    {"ellipse_turned", {ShapeKind::Ellipse}, 1.0f, 37, false},
    {"rect_cropped", {ShapeKind::Rectangle}, 1.0f, 0, true},
    {"round_outline_cropped", {ShapeKind::RoundedRectangle, 14, 3, {0.1f, 0.2f, 0.1f, 0.9f}}, 1.0f, 0, true},
    {"ellipse_outline_cropped", {ShapeKind::Ellipse, 0, 2.5f, {0.8f, 0.1f, 0.1f, 1}}, 0.5f, 0, true},
    {"round_turned_cropped", {ShapeKind::RoundedRectangle, 8}, 0.9f, 15, true},
};

// Each class drawn many times at random sizes and places, some past the image's edges, under a clip that
// cuts some of them: the rows' every path (edges, full middles, planned rows, replayed bands) is met.
TEST_F(KernelParityTest, ShapesOfEveryClassDrawTheSameBytes) {
    for (const ShapeClass& c : kClasses) {
        const Image start = Backdrop(203, 157, 7);
        ExpectSameBytes(
            start,
            [&c](Image& image) {
                Raster raster(image);
                Lcg rnd;
                for (int i = 0; i < 40; ++i) {
                    if (i == 20)
                        raster.SetClip({17.5f, 11.25f, 150.0f, 120.0f});
                    const PixelRect box{-5.0f + rnd.Unit() * 10.0f, -5.0f + rnd.Unit() * 10.0f,
                                        2.0f + rnd.Unit() * 150.0f, 2.0f + rnd.Unit() * 110.0f};
                    const float r = (c.turn + rnd.Unit() * 5.0f) * 3.14159265f / 180.0f;
                    const Affine2D map{std::cos(r),
                                       std::sin(r),
                                       -std::sin(r),
                                       std::cos(r),
                                       -20.0f + rnd.Unit() * 200.0f,
                                       -20.0f + rnd.Unit() * 150.0f};
                    const PixelRect crop{box.x + box.w * 0.2f, box.y + box.h * 0.1f, box.w * 0.5f,
                                         box.h * 0.7f};
                    const Rgba fill{rnd.Unit(), rnd.Unit(), rnd.Unit(), c.alpha};
                    raster.DrawShape(c.style, box, fill,
                                     c.turn == 0 ? Affine2D::Translate(map.tx, map.ty) : map,
                                     c.cropped ? &crop : nullptr);
                }
            },
            c.name);
    }
}

TEST_F(KernelParityTest, MasksAndClearsDrawTheSameBytes) {
    std::vector<std::uint8_t> mask(61 * 23);
    Lcg rnd;
    for (std::uint8_t& m : mask) {
        const int pick = rnd.Below(3);
        m = static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : rnd.Below(256));
    }
    const Image start = Backdrop(97, 41, 3);
    ExpectSameBytes(
        start,
        [&mask](Image& image) {
            Raster raster(image);
            // Every width from one pixel to wider than two vectors, at every offset, and cut by the clip.
            for (int w = 1; w <= 21; ++w)
                raster.BlendMask(w * 3 - 2, w % 9, w, 11, mask.data() + w, 61, {0.2f, 0.5f, 0.9f, 0.8f});
            raster.SetClip({5, 3, 80, 30});
            raster.BlendMask(-7, -4, 61, 23, mask.data(), 61, {1, 1, 1, 1});
        },
        "masks");
    ExpectSameBytes(
        start,
        [](Image& image) {
            Raster(image).Clear({0.3f, 0.2f, 0.1f, 0.5f});
        },
        "clear");
    for (int n = 0; n <= 19; ++n) {
        ExpectSameBytes(
            Image(n, 3),
            [](Image& image) {
                image.Fill(Pixel{1, 2, 3, 4});
            },
            "fill");
    }
}

// Edge pieces as narrow as a pixel next to the clip's right end, where a whole vector has no room.
TEST_F(KernelParityTest, EdgesAtTheClipsEndDrawTheSameBytes) {
    for (int end = 1; end <= 12; ++end) {
        const Image start = Backdrop(24, 6, static_cast<std::uint32_t>(end));
        ExpectSameBytes(
            start,
            [end](Image& image) {
                Raster raster(image);
                raster.SetClip({0, 0, static_cast<float>(24 - end), 6});
                const ShapeStyle line{ShapeKind::Ellipse, 0, 1.5f, {0.1f, 0.8f, 0.3f, 0.9f}};
                raster.DrawShape(line, {3.3f, 0.2f, 20.0f - 0.37f * static_cast<float>(end), 5.6f},
                                 {0.9f, 0.3f, 0.1f, 0.75f});
            },
            "edge at the clip's end");
    }
}

TEST(SimdChoiceTest, TheEnvironmentForcesTheBaseline) {
    const char* wanted = std::getenv("HOUSE_SIMD");
    if (wanted != nullptr && std::string_view(wanted) == "sse2") {
        EXPECT_EQ(raster::ActiveSimd(), SimdLevel::Sse2);
    } else {
        EXPECT_EQ(raster::ActiveSimd(), raster::CpuHas(SimdLevel::Avx2) ? SimdLevel::Avx2 : SimdLevel::Sse2);
    }
    EXPECT_TRUE(raster::CpuHas(SimdLevel::Sse2));
}

}  // namespace
}  // namespace engine
