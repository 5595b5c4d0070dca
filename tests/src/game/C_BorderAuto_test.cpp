/*
 * Checks that an object anchored middle-left or middle-right moves sideways to that edge of the
 * camera view when the game starts, while the other anchors tested leave it in place.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"
#include "game/C_BorderAuto.h"

namespace {

class BorderAutoTest : public engine::testing::TestWorld {
protected:
    // The camera stands off the origin, so the edges fall at -1.8125 and 3.8125. Measuring from
    // the world's centre would give other values.
    void SetUp() override { MakeMainCamera({1.0f, 2.0f, -10.0f}, 5.0f); }
};

TEST_F(BorderAutoTest, MiddleAnchorsSnapXToTheScreenEdgesOthersStay) {
    // 1080 x 1920 at half height 5: half width 5 * 1080 / 1920 = 2.8125 around the camera's x of 1.
    struct Case {
        BorderAnchor anchor;
        float x;
    };
    const Case cases[] = {
        {BorderAnchor::MiddleLeft, 1.0f - 2.8125f},
        {BorderAnchor::MiddleRight, 1.0f + 2.8125f},
        {BorderAnchor::UpperLeft, 0.5f},
        {BorderAnchor::MiddleCenter, 0.5f},
        {BorderAnchor::LowerRight, 0.5f},
    };
    for (const Case& c : cases) {
        engine::SceneObject& o = Make("Edge");
        // Height and depth differ from the camera's 2 and -10, so copying either would show.
        o.transform().SetPosition({0.5f, 0.25f, 3.0f});
        C_BorderAuto& border = o.AddComponent<C_BorderAuto>();
        border.me_position = c.anchor;
        border.StartGame();
        const engine::Vector3 p = o.transform().position();
        EXPECT_FLOAT_EQ(p.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(p.y, 0.25f);
        EXPECT_FLOAT_EQ(p.z, 3.0f);
    }
}

}  // namespace
