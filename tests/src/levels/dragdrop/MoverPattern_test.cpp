#include <gtest/gtest.h>

#include <vector>

#include "MoverStage.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace {

using MoverPatternTest = MoverStage;

TEST_F(MoverPatternTest, UsedFlightArcsOverTheReleaseHeightAndLandsOnTheMarkersSlotsInTurn) {
    ProbeMover& first = MakeItem(kProbeRow, "First");
    ProbeMover& second = MakeItem(kProbeRow, "Second");
    second.transform().SetPosition({-1.5f, -3.0f, 0.0f});
    Wall("Goal", {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    engine::testing::Finger finger(world());
    finger.PressAt(At(first));
    finger.MoveToWorld({1.0f, 0.0f, 0.0f});
    finger.Release();  // the flight's first step runs in this frame: step 1/16 at speed 4

    std::vector<engine::Vector3> path{At(first)};
    while (first.placed == 0 && path.size() < 40) {
        RunFrame();
        path.push_back(At(first));
    }
    ASSERT_EQ(first.placed, 1);
    // Step 0.5 after eight steps: the arc's top one unit above the release height, half-way across.
    EXPECT_FLOAT_EQ(path[7].y, 1.0f);
    EXPECT_FLOAT_EQ(path[7].x, 1.5f);
    for (const auto& p : path) EXPECT_FLOAT_EQ(p.z, 0.5f);
    // The last placement (step 1) is exact; the success call comes one frame later.
    ASSERT_EQ(path.size(), 17u);
    EXPECT_EQ(path[15], (engine::Vector3{2.0f, 2.0f, 0.5f}));
    EXPECT_EQ(path[16], path[15]);

    Drag(second, {1.0f, 0.0f, 0.0f});
    Settle(second);
    EXPECT_EQ(second.placed, 1);
    EXPECT_EQ(At(second), (engine::Vector3{-2.0f, 2.0f, 0.5f}));
    EXPECT_EQ(clicks->texts, (std::vector<std::string>{"probe", "probe"}));
}

TEST_F(MoverPatternTest, EntrySlideTakesItsFirstStepInsideTheCallAndEndsOneFrameAfterItsLastPlacement) {
    ProbeMover& item = MakeItem();
    item.ResetHome(*home);  // back at slot A, not ready
    item.SlideTo(engine::Ref<engine::Transform>(slotB));
    // Speed 2 at 1/64 s: the first step, 1/32, is placed before the call returns.
    EXPECT_FLOAT_EQ(At(item).y, item.entry.Evaluate(1.0f / 32.0f));
    RunFrames(31);  // step 1: the last placement
    EXPECT_FLOAT_EQ(At(item).y, -4.0f);
    EXPECT_FALSE(item._activ);
    RunFrame();
    EXPECT_TRUE(item._activ);
}

TEST_F(MoverPatternTest, MissFliesHomeWithTheReturnSoundAndComesBackToRestDepth) {
    ProbeMover& item = MakeItem();
    Drag(item, {1.5f, 1.0f, 0.0f});
    EXPECT_TRUE(item.returning());
    EXPECT_FALSE(item._activ);
    EXPECT_EQ(LevelSounds().back(), "ReturnItem");
    EXPECT_FLOAT_EQ(At(item).z, -2.0f);  // flies at drag depth
    Settle(item);
    EXPECT_EQ(At(item), kSlotA);
    EXPECT_TRUE(item._activ);
}

TEST_F(MoverPatternTest, PointerEventsOnAFlyingItemAreIgnoredAndPostNothing) {
    ProbeMover& item = MakeItem();
    Wall("Goal", {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    Drag(item, {0.0f, 0.0f, 0.0f});
    ASSERT_FALSE(item._activ);
    Drag(item, {0.0f, 0.0f, 0.0f});  // grabbed in flight
    Settle(item);
    EXPECT_EQ(item.placed, 1);
    EXPECT_EQ(clicks->texts.size(), 1u);
}

// A slide to a new slot that was under way at the pick-up must not make the placed item draggable again.
TEST_F(MoverPatternTest, PickUpStopsTheSlideSoAPlacedItemCountsOnce) {
    ProbeMover& item = MakeItem();
    Wall("Goal", {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    item.SlideTo(engine::Ref<engine::Transform>(slotB));
    RunFrames(3);
    ASSERT_TRUE(item._activ);
    Drag(item, {0.0f, 0.0f, 0.0f});
    RunFrames(60);  // long past the end the slide would have had
    ASSERT_EQ(item.placed, 1);
    EXPECT_FALSE(item._activ);
    const engine::Vector3 landed = At(item);
    Drag(item, {0.0f, 0.0f, 0.0f});
    RunFrames(60);
    EXPECT_EQ(item.placed, 1);
    EXPECT_EQ(At(item), landed);
    EXPECT_EQ(clicks->texts.size(), 1u);
}

TEST_F(MoverPatternTest, NewSlotDuringTheUsedFlightDoesNotMoveOrReviveTheItem) {
    ProbeMover& item = MakeItem();
    Wall("Goal", {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    Drag(item, {0.0f, 0.0f, 0.0f});
    RunFrames(2);
    item.SlideTo(engine::Ref<engine::Transform>(slotB));
    RunFrames(60);
    EXPECT_EQ(item.placed, 1);
    EXPECT_FALSE(item._activ);
    EXPECT_EQ(At(item), (engine::Vector3{2.0f, 2.0f, 0.5f}));
}

TEST_F(MoverPatternTest, NewSlotWhileHeldStaysUnderTheFingerAndAMissGoesToTheNewSlot) {
    ProbeMover& item = MakeItem();
    engine::testing::Finger finger(world());
    finger.PressAt(At(item));
    finger.MoveToWorld({1.0f, 1.0f, 0.0f});
    item.SlideTo(engine::Ref<engine::Transform>(slotB));
    finger.Hold(5);
    EXPECT_NEAR(At(item).x, 1.0f, 1e-5f);
    EXPECT_NEAR(At(item).y, 1.0f, 1e-5f);
    finger.Release();
    Settle(item);
    EXPECT_EQ(At(item), kSlotB);
    EXPECT_TRUE(item._activ);
}

TEST_F(MoverPatternTest, NewSlotDuringTheReturnFlightIsWhereTheItemLands) {
    ProbeMover& item = MakeItem();
    Drag(item, {1.5f, 1.0f, 0.0f});
    RunFrames(5);
    ASSERT_TRUE(item.returning());
    item.SlideTo(engine::Ref<engine::Transform>(slotB));
    Settle(item);
    EXPECT_EQ(At(item), kSlotB);
    EXPECT_TRUE(item._activ);
}

TEST_F(MoverPatternTest, PickUpOnTheFirstDragFrameWhenThePressFoundTheItemBusy) {
    MoverRow row = kProbeRow;
    row.pickOnFirstDrag = true;
    row.pickScale = MoverPickScale::One;
    ProbeMover& item = MakeItem(row);
    item.transform().SetLocalScale({0.7f, 0.7f, 1.0f});
    item.ResetHome(*home);
    item.SlideTo(engine::Ref<engine::Transform>(slotA));  // a zero-length entry: ready in one step
    engine::testing::Finger finger(world());
    finger.PressAt(At(item));  // pressed while the entry still runs
    EXPECT_FALSE(item.held());
    RunUntil([&item] { return item._activ; });
    finger.MoveToWorld({1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(item.held());
    EXPECT_EQ(item.transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    finger.Release();
    Settle(item);
}

}  // namespace

namespace {

// A row that flies in the hit object's local space and home in the home parent's, as the props that are
// parented to their slot or bin do.
constexpr MoverRow LocalRow(MoverEnds ends) {
    MoverRow row = kProbeRow;
    row.usedSpace = MoverSpace::Local;
    row.usedEnds = ends;
    row.usedZ = MoverUsedZ::Fixed;
    row.usedLocalZ = -0.1f;
    row.returnSpace = MoverSpace::Local;
    row.returnEnds = ends;
    row.returnEnd = MoverReturnEnd::LocalOrigin;
    return row;
}

TEST_F(MoverPatternTest, LocalUsedFlightIsParentedToTheHitObjectAndLandsOnItsOrigin) {
    ProbeMover& item = MakeItem(LocalRow(MoverEnds::Destination));
    engine::SceneObject& goal = Wall("Goal", {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    engine::testing::Finger finger(world());
    finger.PressAt(At(item));
    finger.MoveToWorld({1.0f, 0.0f, 0.0f});
    finger.Release();
    ASSERT_EQ(item.transform().parent(), &goal.transform());
    std::vector<engine::Vector3> path{item.transform().localPosition()};
    while (item.placed == 0 && path.size() < 40) {
        RunFrame();
        path.push_back(item.transform().localPosition());
    }
    ASSERT_EQ(item.placed, 1);
    EXPECT_NEAR(path[7].y, 1.0f, 1e-5f);  // local y at the release (0) plus the arc
    EXPECT_EQ(path.back(), (engine::Vector3{0.0f, 0.0f, -0.1f}));
}

TEST_F(MoverPatternTest, SceneEndKeysAreKeptForLocalFlights) {
    ProbeMover& item = MakeItem(LocalRow(MoverEnds::Scene));
    item.usedX = engine::Curve{{0, 0}, {1, 0.3f}};
    item.usedY = engine::Curve{{0, 0}, {0.5f, 1}, {1, 0.2f}};
    item.ac_returnX = engine::Curve{{0, 5}, {1, 0.25f}};
    item.ac_returnY = engine::Curve{{0, 5}, {1, 0.5f}};
    Wall("Goal", {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    Drag(item, {1.0f, 0.0f, 0.0f});
    Settle(item);
    EXPECT_EQ(item.transform().localPosition(), (engine::Vector3{0.3f, 0.2f, -0.1f}));

    ProbeMover& other = MakeItem(LocalRow(MoverEnds::Scene), "Other");
    other.ac_returnX = engine::Curve{{0, 5}, {1, 0.25f}};
    other.ac_returnY = engine::Curve{{0, 5}, {1, 0.5f}};
    Drag(other, {-1.5f, 1.0f, 0.0f});
    RunUntil([&other] { return other.returning(); }, 5);
    RunFrames(31);  // the last step of the return, at speed 2: the scene's end keys
    EXPECT_NEAR(other.transform().localPosition().x, 0.25f, 1e-6f);
    EXPECT_NEAR(other.transform().localPosition().y, 0.5f, 1e-6f);
    Settle(other);
    EXPECT_EQ(other.transform().localPosition(),
              (engine::Vector3{0.0f, 0.0f, 0.0f}));  // put right at the end
}

}  // namespace

namespace {

// A row whose drag catches the item out of its pop-in or its flight home, as the trash pieces' is.
constexpr MoverRow TakeOverRow() {
    MoverRow row = kProbeRow;
    row.dragTakesOver = true;
    row.pickScale = MoverPickScale::FirstScaleTimes;
    row.restoreScale = true;
    row.entry = MoverEntry::PopIn;
    row.entrySpeed = 0.8f;
    return row;
}

TEST_F(MoverPatternTest, DragCatchesAnItemThatPopsInOrFliesHome) {
    ProbeMover& item = MakeItem(TakeOverRow());
    item.ResetHome(*home);
    item.PopIn();
    RunFrames(10);
    ASSERT_FALSE(item._activ);
    engine::testing::Finger finger(world());
    finger.PressAt(At(item));
    EXPECT_FALSE(item.held());  // the press finds it busy
    finger.MoveToWorld({1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(item.held());
    EXPECT_TRUE(item._activ);
    EXPECT_EQ(item.transform().localScale(), item.firstScale * 1.5f);  // not the pop-in's
    finger.Hold(90);  // long past the end the pop-in would have had
    EXPECT_NEAR(At(item).x, 1.0f, 1e-5f);
    EXPECT_EQ(item.transform().localScale(), item.firstScale * 1.5f);
    finger.Release();  // a miss
    ASSERT_TRUE(item.returning());
    RunFrames(5);
    finger.PressAt(At(item));
    finger.MoveToWorld({-1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(item.returning());
    finger.Hold(60);
    EXPECT_NEAR(At(item).x, -1.0f, 1e-5f);
    EXPECT_NEAR(At(item).y, 1.0f, 1e-5f);
    finger.Release();
    Settle(item);
    EXPECT_EQ(At(item), kSlotA);
    EXPECT_EQ(item.misses, 2);
}

TEST_F(MoverPatternTest, APlacedItemIsNeverCaughtAgain) {
    ProbeMover& item = MakeItem(TakeOverRow());
    Wall("Goal", {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    Drag(item, {0.0f, 0.0f, 0.0f});
    RunFrames(3);
    ASSERT_TRUE(item.placing());
    Drag(item, {1.5f, 1.5f, 0.0f});  // in flight
    Settle(item);
    ASSERT_EQ(item.placed, 1);
    const engine::Vector3 landed = At(item);
    Drag(item, {1.5f, 1.5f, 0.0f});  // at rest on its place
    RunFrames(60);
    EXPECT_EQ(item.placed, 1);
    EXPECT_EQ(At(item), landed);
    EXPECT_EQ(clicks->texts.size(), 1u);
}

TEST_F(MoverPatternTest, RefusedPointerEventsDoNothingEvenOnAReadyItem) {
    ProbeMover& item = MakeItem();
    item.locked = true;
    Drag(item, {1.5f, 1.0f, 0.0f});
    RunFrames(3);
    EXPECT_EQ(At(item), kSlotA);
    EXPECT_TRUE(item._activ);
    EXPECT_TRUE(clicks->texts.empty());
}

TEST_F(MoverPatternTest, UsedFlightHookSeesEveryStepOnce) {
    ProbeMover& item = MakeItem();
    Wall("Goal", {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    Drag(item, {0.0f, 0.0f, 0.0f});
    Settle(item);
    ASSERT_EQ(item.usedSteps.size(), 16u);  // speed 4 at 1/64 s
    for (size_t i = 0; i < item.usedSteps.size(); ++i)
        EXPECT_FLOAT_EQ(item.usedSteps[i], static_cast<float>(i + 1) / 16.0f);
}

// A prop whose start scale is 1 but whose rest scale is not: the return must keep the rest scale that the
// release put back, not the start scale.
TEST_F(MoverPatternTest, ReturnKeepsTheRestoredRestScaleWhenTheRowSaysSo) {
    struct Case {
        bool homeScaleOnReturn;
        float expected;
    };
    for (const Case c : {Case{false, 0.8f}, Case{true, 1.0f}}) {
        MoverRow row = kProbeRow;
        row.pickScale = MoverPickScale::FirstScaleTimes;
        row.restoreScale = true;
        row.homeScale = 1.0f;
        row.homeScaleOnReturn = c.homeScaleOnReturn;
        ProbeMover& item = MakeItem(row, c.homeScaleOnReturn ? "Reset" : "Kept");
        item.firstScale = {0.8f, 0.8f, 1.0f};
        Drag(item, {1.5f, 1.0f, 0.0f});
        ASSERT_TRUE(item.returning());
        EXPECT_FLOAT_EQ(item.transform().localScale().x, c.expected) << c.homeScaleOnReturn;
        Settle(item);
        EXPECT_FLOAT_EQ(item.transform().localScale().x, c.expected) << c.homeScaleOnReturn;
        engine::Destroy(&item.sceneObject());  // out of the next case's way
        RunFrame();
    }
}

}  // namespace

namespace {

// A target that moves during the flight: the landing is on where it is at the end, not where it was.
TEST_F(MoverPatternTest, UsedFlightFollowingAMovingAnchorLandsOnItsLastPosition) {
    ProbeMover& item = MakeItem();
    Wall("Goal", {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f});
    engine::Transform& anchor = Make("Anchor").transform();
    anchor.SetPosition({2.0f, 2.0f, 0.0f});
    item.anchor = &anchor;
    Drag(item, {1.0f, 0.0f, 0.0f});
    // The anchor moves before every frame; the frame of the success call places nothing.
    engine::Vector3 atLastPlacement = anchor.position();
    while (item.placed == 0 && item.placing()) {
        atLastPlacement = anchor.position();
        anchor.SetPosition(anchor.position() + engine::Vector3{-0.1f, 0.05f, 0.0f});
        RunFrame();
    }
    ASSERT_EQ(item.placed, 1);
    EXPECT_NEAR(At(item).x, atLastPlacement.x, 1e-5f);
    EXPECT_NEAR(At(item).y, atLastPlacement.y, 1e-5f);
    EXPECT_FLOAT_EQ(At(item).z, 0.5f);  // the depth stays the marker's
}

}  // namespace
