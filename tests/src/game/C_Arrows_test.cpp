/*
 * Tests a small pool of pointer arrows that are lent to scene objects and later returned to a
 * parking parent. Showing an arrow reparents it, places and scales it, and starts a looping tween;
 * putting it away undoes the parenting and stops the tween. The pool keeps one live instance in a
 * static reference, and a second one removes itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "game/C_Arrows.h"

namespace {

class ArrowsTest : public engine::testing::TestWorld {
protected:
    C_Arrows* arrows = nullptr;
    engine::SceneObject* park = nullptr;
    engine::SceneObject* prop = nullptr;

    void SetUp() override {
        engine::SceneObject& root = Make("Arrows");
        park = &root.CreateChild("Park");
        C_Arrows& a = root.AddComponent<C_Arrows>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& arrow = park->CreateChild("Arrow" + std::to_string(i));
            a.mh_arrow.push_back(engine::Ref<engine::Transform>(arrow.transform()));
        }
        // Arrows that are put away return to this parent, so it has to be set before any arrow is
        // released.
        a.mh_parentStart = engine::Ref<engine::Transform>(park->transform());
        arrows = &a;
        prop = &Make("Prop");
        prop->transform().SetPosition({2.0f, 1.0f, 0.0f});
    }
    engine::Transform& Arrow(int i) { return *arrows->mh_arrow[i]; }
};

TEST_F(ArrowsTest, ActiveArrowThTakesTheNextArrowAndWraps) {
    std::vector<int> taken;
    for (int i = 0; i < 5; ++i)
        taken.push_back(arrows->ActiveArrowTh(engine::Ref<engine::SceneObject>(prop), 0.5f, 1.0f));
    // The counter moves on before it is used, so the first arrow taken is 1, and after 2 it wraps
    // to 0. Resetting it to 0 makes the next one 1 again.
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 0, 1, 2}));
    arrows->f_DiectivArrow();
    EXPECT_EQ(arrows->cnt, 0);
    EXPECT_EQ(arrows->ActiveArrowTh(engine::Ref<engine::SceneObject>(prop), 0.5f, 1.0f), 1);
}

TEST_F(ArrowsTest, ShownArrowSitsOnItsParentAndBobs) {
    // The parking parent and the prop both lie at z 0, so the world depth of -0.25 reads the same
    // locally under either.
    Arrow(0).SetLocalPosition({0.0f, 0.0f, -0.25f});
    arrows->f_ActivArrow(engine::Ref<engine::SceneObject>(prop), 0.5f, 0.6f);
    EXPECT_EQ(Arrow(0).parent(), &prop->transform());
    EXPECT_EQ(Arrow(0).localScale(), (engine::Vector3{0.6f, 0.6f, 1.0f}));
    EXPECT_FLOAT_EQ(Arrow(0).localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(Arrow(0).localPosition().z, -0.25f);  // world placement kept through the reparenting
    EXPECT_TRUE(engine::tween::IsTweening(&Arrow(0)));
    RunFrames(45);  // 0.7 s down and on: the arrow stays between y - 0.2 and y
    const float y = Arrow(0).localPosition().y;
    EXPECT_LE(y, 0.5f);
    EXPECT_GE(y, 0.3f);
    // An arrow that never moved would pass the two range checks above; this bound proves that it
    // left its start height.
    EXPECT_LT(y, 0.49f);
}

TEST_F(ArrowsTest, UnsetParentAndBadIdsAreIgnored) {
    arrows->f_ActivArrow({}, 0.5f, 1.0f);
    EXPECT_EQ(Arrow(0).parent(), &park->transform());
    arrows->ActiveArrowTh(engine::Ref<engine::SceneObject>(prop), 0.5f, 1.0f);
    // The ids -1 and 3 lie just outside the valid 0 to 2. Arrow 1 staying on the prop shows that
    // neither call released it.
    arrows->DeactiveArrow(-1);
    arrows->DeactiveArrow(3);
    EXPECT_EQ(Arrow(1).parent(), &prop->transform());
    arrows->DeactiveArrow(1);
    EXPECT_EQ(Arrow(1).parent(), &park->transform());
    EXPECT_EQ(Arrow(1).localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(engine::tween::IsTweening(&Arrow(1)));
}

TEST_F(ArrowsTest, ASecondArrowsDestroysItsOwnObject) {
    engine::SceneObject& second = Make("Arrows 2");
    // The reference turns false once the object is destroyed, whereas the plain C++ reference must
    // not be used after the frame has run.
    engine::Ref<engine::SceneObject> secondRef(second);
    second.AddComponent<C_Arrows>();
    RunFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(C_Arrows::mc_this.get(), arrows);
}

}  // namespace
