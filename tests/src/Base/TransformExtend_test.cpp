/*
 * Checks the transform helpers and two small components that build on transforms, in a live engine
 * world. Coordinates are written in one space and read back in the other, so a helper that mixes
 * up world and local values fails. The child tests follow objects from their parent into the pool,
 * and the tween and width tests step frames before reading the scale.
 */
#include "Base/TransformExtend.h"

#include <gtest/gtest.h>

#include "Base/ShapeTransform.h"
#include "Base/WidthAuto.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/pool/Pool.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"

namespace {

using Base::TransformExtend;
using engine::SceneObject;
using engine::Vector3;

class TransformExtendTest : public engine::testing::TestWorld {};

TEST_F(TransformExtendTest, SingleCoordinates) {
    SceneObject& parent = Make("Parent");
    parent.transform().SetPosition({10, 0, 0});
    SceneObject& child = parent.CreateChild("Child");
    // The parent sits at x = 10, so a world x of 12 must read back as a local x of 2. The parent's
    // y is 0, so the local y of 3 + 0.5 is also the world y.
    TransformExtend::SetX(child.transform(), 12);
    EXPECT_FLOAT_EQ(TransformExtend::GetPosX(child.transform()), 12);
    EXPECT_FLOAT_EQ(TransformExtend::GetLocalPosX(child.transform()), 2);
    TransformExtend::SetLocalY(child.transform(), 3);
    TransformExtend::AddLocalY(child.transform(), 0.5f);
    EXPECT_FLOAT_EQ(TransformExtend::GetPosY(child.transform()), 3.5f);
    TransformExtend::SetScale(child.transform(), 2.0f);
    // Setting z after the uniform scale must leave x and y at 2.
    TransformExtend::SetScaleZ(child.transform(), 5.0f);
    EXPECT_EQ(child.transform().localScale(), Vector3(2, 2, 5));
}

TEST_F(TransformExtendTest, RotationsReadBackAsTheGameExpects) {
    SceneObject& o = Make("O");
    TransformExtend::SetLocalRotation2D(o.transform(), 270.0f);
    // The same rotation reads differently by getter: the vector form gives -90 for 270 degrees,
    // the 2D form gives 270. Callers that compare angles must not mix the two.
    EXPECT_NEAR(TransformExtend::GetLocalRotation(o.transform()).z, -90.0f, 1e-3f);
    EXPECT_NEAR(TransformExtend::GetLocalRotation2D(o.transform()), 270.0f, 1e-3f);
    TransformExtend::SetRotation2D(o.transform(), 45.0f);
    EXPECT_NEAR(TransformExtend::GetRotation2D(o.transform()), 45.0f, 1e-3f);
}

// GetChilds returns direct children only, in sibling order, so B1 is not counted. SetLayer does
// reach B1, two levels down.
TEST_F(TransformExtendTest, ChildrenLayersAndRecycling) {
    SceneObject& list = Make("List");
    SceneObject& a = list.CreateChild("A");
    SceneObject& b = list.CreateChild("B");
    b.CreateChild("B1");
    const auto children = TransformExtend::GetChilds(list.transform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], &a.transform());
    TransformExtend::SetLayer(list.transform(), 5);
    EXPECT_EQ(b.transform().GetChild(0).sceneObject().layer(), 5);
    // Cleared children are not destroyed: they leave the list and are parked in the pool under
    // their own names. The same transform comes back, so calls can be chained.
    EXPECT_EQ(&TransformExtend::ClearChild(list.transform()), &list.transform());
    EXPECT_EQ(list.transform().childCount(), 0);
    EXPECT_EQ(engine::pool().ParkedCount("A"), 1);
    EXPECT_EQ(engine::pool().ParkedCount("B"), 1);
    SceneObject& c = list.CreateChild("C");
    TransformExtend::RecycleChild(list.transform());
    EXPECT_FALSE(c.activeSelf());
    EXPECT_EQ(engine::pool().ParkedCount("C"), 1);
}

TEST_F(TransformExtendTest, ScaleTweensKeepTheOtherAxesAndCallBack) {
    SceneObject& o = Make("Panel");
    auto& rect = o.UseTransform<engine::ui::RectTransform>();
    TransformExtend::SetLocalScale(rect, Vector3(1, 3, 7));
    bool done = false;
    // Three different axis values show which ones a tween touches. The X tween changes only x, and
    // the single-value tween below changes x and y to 0.5 but leaves z at 7.
    TransformExtend::DOLocalScaleX(rect, 2.0f, 0.25f, [&done] { done = true; });
    RunFrames(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(rect.localScale(), Vector3(2, 3, 7));
    TransformExtend::DOLocalScale(rect, 0.5f, 0.25f);
    RunFrames(20);
    EXPECT_EQ(rect.localScale(), Vector3(0.5f, 0.5f, 7));
}

TEST_F(TransformExtendTest, WidthAutoUsesTheSinglePrecisionDivisor) {
    engine::screen().SetSize(1920, 1080);
    SceneObject& o = Make("Backdrop");
    o.transform().SetLocalScale({1, 2, 3});
    o.AddComponent<Base::WidthAuto>();
    RunFrame();
    // Compared exactly and not within a tolerance, since a change of precision in the calculation
    // would alter the last digits. Only x is fitted to the screen; y keeps its 2.
    EXPECT_EQ(o.transform().localScale().x, 0.99999875f);
    EXPECT_EQ(o.transform().localScale().y, 2.0f);
}

TEST_F(TransformExtendTest, ShapeTransformPlacesByIndex) {
    SceneObject& shape = Make("Shape");
    auto& s = shape.AddComponent<Base::ShapeTransform>();
    SceneObject& p0 = shape.CreateChild("P0");
    SceneObject& p1 = shape.CreateChild("P1");
    p0.transform().SetLocalPosition({1, 1, 0});
    p1.transform().SetLocalPosition({2, 2, 0});
    // The position list decides the slots: index 0 is P0 at (1, 1, 0), so the first item lands
    // there.
    s.posList = {engine::Ref<engine::Transform>(&p0.transform()),
                 engine::Ref<engine::Transform>(&p1.transform())};
    EXPECT_EQ(s.totalPos(), 2);
    SceneObject& item = Make("Item");
    // One item for two slots: the spare slot is simply left unused.
    std::vector<engine::Ref<engine::Transform>> items{engine::Ref<engine::Transform>(&item.transform())};
    EXPECT_EQ(&s.SetChildPos(&items), &s);
    EXPECT_EQ(item.transform().localPosition(), Vector3(1, 1, 0));
    // A null list is accepted and still returns the component for chaining.
    EXPECT_EQ(&s.SetChildPos(nullptr), &s);
}

}  // namespace
