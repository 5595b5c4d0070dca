/*
 * Checks quaternions built from Euler angles in degrees, their normalising, composing and
 * inverting, and the inverse of an affine transform. Values that pass through trigonometry are
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Affine.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

struct EulerCase {
    Vector3 in;
    Vector3 out;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, ReadsBackIn0To360) {
    Vector3 e = Quaternion::Euler(GetParam().in).eulerAngles();
    EXPECT_NEAR(e.x, GetParam().out.x, 2e-3f);
    EXPECT_NEAR(e.y, GetParam().out.y, 2e-3f);
    EXPECT_NEAR(e.z, GetParam().out.z, 2e-3f);
}

// Angles outside the range come back shifted by whole turns: -30 reads as 330, -90 as 270 and 720
// as 0.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerReadBack,
    ::testing::Values(EulerCase{{0, 0, 30}, {0, 0, 30}}, EulerCase{{0, 0, -30}, {0, 0, 330}},
                      EulerCase{{0, 0, 190}, {0, 0, 190}}, EulerCase{{0, 0, 720}, {0, 0, 0}},
                      EulerCase{{10, 20, 30}, {10, 20, 30}}, EulerCase{{0, -90, 0}, {0, 270, 0}}),
    [](const ::testing::TestParamInfo<EulerCase>& info) { return "case" + std::to_string(info.index); });

TEST(Quaternion, RawZRotationIsNormalisedToItsAngle) {
    // (0, 0, v, 1) normalised is a turn about z of 2 * atan(v).
    for (float v : {0.25f, 1.0f, -0.5f}) {
        Quaternion q = Quaternion(0, 0, v, 1).normalized();
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-6f);
        // 57.29578 is 180 / pi. For v = 1 the angle is 2 * 45 = 90 degrees; for v = -0.5 it is
        // about -53.13, which reads back as 306.87.
        float deg = 2.0f * std::atan(v) * 57.29578f;
        if (deg < 0)
            deg += 360.0f;
        EXPECT_NEAR(q.eulerAngles().z, deg, 1e-3f);
    }
    // A zero quaternion has no length to divide by, so it becomes the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

TEST(Quaternion, RotatesVectorsAndComposes) {
    Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
    // Both turns are about z, so their angles simply add up, whatever the order.
    Quaternion q = Quaternion::Euler(0, 0, 30) * Quaternion::Euler(0, 0, 60);
    EXPECT_NEAR(q.eulerAngles().z, 90.0f, 1e-3f);
    Quaternion inv = Quaternion::Inverse(q) * q;
    // Checking w is enough: in a unit quaternion a w of 1 leaves x, y and z at zero.
    EXPECT_NEAR(inv.w, 1.0f, 1e-6f);
}

TEST(Affine, InverseUndoesTranslationRotationScale) {
    // The scale differs per axis, so the inverse has to undo the three parts in the reverse order
    // to get p back.
    Affine a = Affine::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 3});
    Vector3 p(4, -5, 6);
    Vector3 back = a.Inverse().MultiplyPoint(a.MultiplyPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
}

}  // namespace
}  // namespace engine
