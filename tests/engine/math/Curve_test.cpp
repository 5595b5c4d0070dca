/*
 * Checks a curve made of keys with tangents: the cubic between two keys, the constant value
 * outside them, and edits that keep the keys sorted by time.
 */
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, TwoFlatKeysFollowTheSmoothStepPolynomial) {
    Curve c{{0.0f, 2.0f, 0, 0}, {1.0f, 6.0f, 0, 0}};
    for (float s : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        // With both tangents zero the cubic reduces to 3s^2 - 2s^3. At s = 0.25 that is 0.15625,
        // so the value is 2 + 4 * 0.15625 = 2.625.
        float expected = 2.0f + (6.0f - 2.0f) * (3 * s * s - 2 * s * s * s);
        EXPECT_NEAR(c.Evaluate(s), expected, 1e-6f) << "s=" << s;
    }
}

TEST(Curve, ClampsBeyondTheFirstAndLastKey) {
    // The outer keys have steep tangents, so a curve that carried on along them would miss the
    // expected values.
    Curve c{{0.2f, -1.0f, 3, 3}, {0.5f, 4.0f, 0, 0}, {1.0f, 7.0f, 5, 5}};
    EXPECT_EQ(c.Evaluate(-3.0f), -1.0f);
    EXPECT_EQ(c.Evaluate(0.2f), -1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 7.0f);
    EXPECT_EQ(c.Evaluate(1.0375f), 7.0f);
    EXPECT_EQ(Curve{}.Evaluate(0.5f), 0.0f);
    EXPECT_EQ((Curve{{0.3f, 9.0f, 1, 1}}).Evaluate(0.9f), 9.0f);
}

TEST(Curve, TangentsShapeTheSegment) {
    Curve linear = Curve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-6f);
}

TEST(Curve, SetKeyReplacesWithFlatTangentsAndKeepsOrder) {
    Curve c{{0.0f, 0.0f, 2, 2}, {0.5f, 1.0f, 7, 7}, {1.0f, 0.0f, 2, 2}};
    EXPECT_EQ(c.SetKey(0, 0.0f, 10.0f), 0);
    EXPECT_EQ(c[0], (Keyframe{0.0f, 10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(c[1].inTangent, 7.0f);  // untouched keys keep their tangents
    // Moving a key past another re-sorts the list and reports the new index.
    EXPECT_EQ(c.SetKey(0, 0.75f, 3.0f), 1);
    EXPECT_EQ(c[0].time, 0.5f);
    EXPECT_EQ(c[1].time, 0.75f);
    EXPECT_EQ(c[2].time, 1.0f);
    // An index with no key behind it is refused with -1.
    EXPECT_EQ(c.SetKey(7, 0, 0), -1);
    EXPECT_EQ(c.AddKey(0.1f, 5.0f), 0);
}

}  // namespace
}  // namespace engine
