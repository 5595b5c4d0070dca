/*
 * Drives the input system with a synthetic finger and checks what colliders, UI layers, captures
 * and polling code see in each frame. Presses, holds, moves and releases of the finger play frames
 * of the world, and Pressable notes each callback with the frame it came in. A list such as
 * down@0, up@1 therefore fixes both order and timing, and an extra finger call in a test shifts
 * the numbers after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::Vector3;
using Strings = std::vector<std::string>;

struct Pressable : engine::Behaviour {
    Strings got;
    void Note(const char* s) { got.push_back(std::string(s) + "@" + std::to_string(engine::time().frame)); }
    void OnPointerDown() override { Note("down"); }
    void OnPointerDrag() override { Note("drag"); }
    void OnPointerUp() override { Note("up"); }
};

class Pointer : public engine::testing::TestWorld {
protected:
    // The base class is built first, so world() is ready for the finger. The camera is there
    // before any test turns world points into screen positions.
    Pointer() : finger(world()) { MakeMainCamera(); }
    Pressable& Item(const std::string& name, Vector3 at) {
        auto& o = Make(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>();
        return o.AddComponent<Pressable>();
    }
    engine::testing::Finger finger;
};

TEST_F(Pointer, DownGoesToTheNearestColliderThenDragEveryHeldFrameThenUp) {
    auto& front = Item("front", {0, 0, 0});
    // Three units behind the front item on the same line of sight, so only depth decides which of
    // them gets the press.
    auto& back = Item("back", {0, 0, 3});
    finger.PressAt({0, 0, 0});      // frame 0
    finger.Hold(2);                 // frames 1, 2: drag without moving
    finger.MoveToWorld({4, 4, 0});  // frame 3: drag while far from the item
    finger.Release();               // frame 4: up wherever the pointer is
    // drag@3 and up@4 arrive with the pointer far away: after the press, events go to the pressed
    // object and not to whatever lies under the pointer.
    EXPECT_EQ(front.got, (Strings{"down@0", "drag@1", "drag@2", "drag@3", "up@4"}));
    EXPECT_TRUE(back.got.empty());
}

TEST_F(Pointer, PressAndReleaseInOneFrameArriveOverTwoFrames) {
    auto& item = Item("item", {0, 0, 0});
    finger.PressAndReleaseInOneFrame(finger.ScreenOf({0, 0, 0}));  // frame 0
    finger.Hold(1);
    // The release waits for frame 1, so the item sees a press that lasts into a second frame, and
    // no drag comes between the two.
    EXPECT_EQ(item.got, (Strings{"down@0", "up@1"}));
}

TEST_F(Pointer, AFlickIsPressedWhereItLandedAndMovesOnTheNextFrame) {
    // Press on the item and a move well off it queued in one frame, as a fast flick arrives.
    auto& item = Item("item", {0, 0, 0});
    auto& in = engine::input();
    const engine::Vector2 landed = finger.ScreenOf({0, 0, 0});
    const engine::Vector2 gone = finger.ScreenOf({4, 4, 0});
    // Queued directly on the input, because the finger's own calls would play a frame between
    // press and move.
    in.PushPress(landed);
    in.PushMove(gone);
    world().Step();  // frame 0
    // The move is already queued but held back, so code that reads the position in the press frame
    // gets the spot that was touched.
    EXPECT_EQ(in.pointerPosition(), landed);
    world().Step();  // frame 1
    EXPECT_EQ(in.pointerPosition(), gone);
    finger.Release();  // frame 2
    EXPECT_EQ(item.got, (Strings{"down@0", "drag@1", "up@2"}));
}

TEST_F(Pointer, ReleaseReachesADisabledColliderButNotADestroyedObject) {
    auto& a = Item("a", {0, 0, 0});
    finger.PressAt({0, 0, 0});
    // Disabled only after the press, so a fresh raycast would no longer find the item; the drag
    // and the release must reach it through the remembered object.
    a.GetComponent<engine::BoxCollider>()->enabled = false;
    finger.Hold(1);
    finger.Release();
    EXPECT_EQ(a.got, (Strings{"down@0", "drag@1", "up@2"}));

    auto& b = Item("b", {5, 0, 0});
    finger.PressAt({5, 0, 0});
    engine::Destroy(b.sceneObject());
    finger.Hold(1);  // b is freed at the end of the press frame's successor
    finger.Release();
    // Only a is left. The press on b must be forgotten along with the object, or the release would
    // go to something already freed.
    EXPECT_EQ(engine::FindObjectsOfType<Pressable>().size(), 1u);
    EXPECT_EQ(engine::input().pressedObject(), nullptr);
}

// A UI layer that covers the whole screen while `over` is set.
struct FakeLayer final : engine::PointerLayer {
    bool over = true;
    int frames = 0;
    void ProcessPointer(const engine::PointerFrame&) override { ++frames; }
    bool IsOver(engine::Vector2) const override { return over; }
};

TEST_F(Pointer, CollidersGetPressesWhateverTheUISaysAndTheGameCanAsk) {
    auto& item = Item("item", {0, 0, 0});
    FakeLayer ui;
    bool& overUI = ui.over;
    // The handle keeps the layer attached for as long as it lives. It is declared after ui, so it
    // is destroyed first and the input never holds a layer that is gone.
    auto attached = engine::input().AttachLayer(ui);
    finger.TapAt({0, 0, 0});
    // One down and one up, although the layer claims the pointer throughout: a game that wants to
    // ignore such presses has to ask IsPointerOverUI itself.
    EXPECT_EQ(item.got.size(), 2u);
    EXPECT_TRUE(engine::input().IsPointerOverUI());
    overUI = false;
    EXPECT_FALSE(engine::input().IsPointerOverUI());
}

TEST_F(Pointer, WorldPositionAtADepthComesFromTheMainCameraOfThisFrame) {
    finger.MoveToWorld({2, -3, 0});
    // The argument is the world z of the wanted point. x and y come out the same at 4.5 as at 0,
    // so the view lines here run parallel to the z axis.
    const auto at = engine::input().PointerWorldAt(4.5f);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, 2.0f, 1e-4f);
    EXPECT_NEAR(at->y, -3.0f, 1e-4f);
    EXPECT_EQ(at->z, 4.5f);
}

TEST_F(Pointer, WorldPositionWithoutAMainCameraIsNone) {
    finger.MoveToWorld({2, -3, 0});
    // Disabling the camera is not enough on its own: the frame played next is what makes the input
    // notice.
    engine::Camera::main()->enabled = false;
    finger.Hold(1);  // the pointer phase finds no camera this frame
    EXPECT_FALSE(engine::input().PointerWorldAt(0.0f).has_value());
}

// The ray starts on the near plane and reaches as far as asked: a box 9.2 units ahead is missed by a ray of 9
// and met by one of 10.
TEST_F(Pointer, RayFromTheNearPlaneOfTheMainCameraReachesAsFarAsAsked) {
    Item("item", {2, -3, 0});
    finger.MoveToWorld({2, -3, 0});
    const auto ray = engine::input().PointerRay(9.0f);
    ASSERT_TRUE(ray.has_value());
    EXPECT_NEAR(ray->origin.x, 2.0f, 1e-4f);
    EXPECT_NEAR(ray->origin.y, -3.0f, 1e-4f);
    // The camera stands at z -10 and looks towards +z, so the near plane's distance is added to
    // its position.
    EXPECT_FLOAT_EQ(ray->origin.z, -10.0f + engine::Camera::main()->nearClipPlane);
    EXPECT_FALSE(engine::Raycast(*ray).has_value());
    const auto longer = engine::input().PointerRay(10.0f);
    ASSERT_TRUE(longer.has_value());
    const auto hit = engine::Raycast(*longer);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->sceneObject().name(), "item");

    engine::Camera::main()->enabled = false;
    finger.Hold(1);  // the pointer phase finds no camera this frame
    EXPECT_FALSE(engine::input().PointerRay(10.0f).has_value());
}

TEST_F(Pointer, TheUiLayerGetsEveryFrameUntilItsHandleGoes) {
    FakeLayer ui;
    {
        auto attached = engine::input().AttachLayer(ui);
        finger.Hold(2);
        EXPECT_TRUE(engine::input().IsPointerOverUI());
    }
    finger.Hold(1);
    // Two frames with the handle alive and one after it went: the third must not reach the layer.
    EXPECT_EQ(ui.frames, 2);
    EXPECT_FALSE(engine::input().IsPointerOverUI());
}

TEST_F(Pointer, FrameStateForPolling) {
    auto& in = engine::input();
    finger.Press({100, 200});
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.pointerHeld());
    finger.Hold(1);
    // The down flag lasts for the press frame only, while held stays true until the release.
    EXPECT_FALSE(in.pointerDown());
    EXPECT_TRUE(in.pointerHeld());
    finger.Release();
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FALSE(in.pointerHeld());
    // The position outlives the release, so polling code can still read where the pointer was let
    // go.
    EXPECT_EQ(in.pointerPosition(), engine::Vector2(100, 200));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(Pointer, ACaptureTakesTapsButNeverStrandsAHeldPress) {
    auto& item = Item("item", {0, 0, 0});
    int taken = 0;
    finger.PressAt({0, 0, 0});
    // Starts while the item is already pressed. Returning true takes the event from the game, and
    // only presses are counted, so the release that follows leaves taken at 0.
    engine::Subscription capture = engine::input().Capture([&](const engine::PointerEvent& e) {
        if (e.kind == engine::PointerEvent::Kind::Press)
            ++taken;
        return true;
    });
    finger.Release();  // ends the game's press even though the overlay takes it
    finger.TapAt({0, 0, 0});
    EXPECT_EQ(taken, 1);
    // The tap adds nothing because the capture took both its press and its release. The up@1
    // belongs to the press made before the capture.
    EXPECT_EQ(item.got, (Strings{"down@0", "up@1"}));
    capture.Reset();
    finger.TapAt({0, 0, 0});
    EXPECT_EQ(item.got.size(), 4u);
}

TEST_F(Pointer, TheLatestCaptureWinsAndAnOlderHandleLetsGoOfNothingButItself) {
    auto& item = Item("item", {0, 0, 0});
    int older = 0, newer = 0;
    engine::Subscription first =
        engine::input().Capture([&](const engine::PointerEvent&) { return ++older > 0; });
    engine::Subscription second =
        engine::input().Capture([&](const engine::PointerEvent&) { return ++newer > 0; });
    // Resetting the older handle must leave the newer capture in place.
    first.Reset();
    finger.TapAt({0, 0, 0});
    EXPECT_EQ(older, 0);
    // A tap is two events, a press and a release.
    EXPECT_EQ(newer, 2);
    EXPECT_TRUE(item.got.empty());
    second.Reset();
    EXPECT_FALSE(engine::input().captured());
    finger.TapAt({0, 0, 0});
    // With both captures gone the item gets its down and up again.
    EXPECT_EQ(item.got.size(), 2u);
}

}  // namespace
}  // namespace enginetest
