/*
 * Checks colour arithmetic, gradients and rectangles at the points where clamping or an edge rule
 * decides the result.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Color, StaysUnclampedUntilDrawn) {
    // Scaling covers alpha too: 0.9 * 1.5 = 1.35, which is kept although it is above 1.
    Color c = Color(0.8f, 0.5f, 0.2f, 0.9f) * 1.5f;
    EXPECT_FLOAT_EQ(c.a, 1.35f);
    EXPECT_FLOAT_EQ(c.r, 1.2f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());  // Lerp clamps t
    EXPECT_FLOAT_EQ(Color::LerpUnclamped(Color::clear(), Color::white(), 2.0f).a, 2.0f);
}

TEST(Gradient, BlendsColourAndAlphaKeysAndHoldsTheEnds) {
    // Colour and alpha have separate key lists. Alpha is down to 0 at 0.5 already, so at 0.25 it
    // is halfway, while the colour is still blending up to 1.
    Gradient g({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(-1.0f).r, 1.0f);
    EXPECT_EQ(g.Evaluate(3.0f).b, 1.0f);
    // Fixed does not blend: between two keys the later one counts, so 0.5 is fully blue.
    g.mode = Gradient::Mode::Fixed;
    EXPECT_EQ(g.Evaluate(0.5f).b, 1.0f);
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
    Rect r(0, 0, 10, 20);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, 20}));
    EXPECT_EQ(r.center(), Vector2(5, 10));
    EXPECT_TRUE(r.Overlaps(Rect(9, 19, 5, 5)));
    // Rectangles that only share an edge, here x = 10, do not overlap.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
}

}  // namespace
}  // namespace engine
