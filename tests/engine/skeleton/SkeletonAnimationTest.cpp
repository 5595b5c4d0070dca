/*
 * Steps a small world frame by frame to check how the animation component plays, reports
 * completions and draws. The fixture puts the component and a listener on one object and binds the
 * listener to the completion event; a test then starts an animation on track 0, runs frames and
 * reads what the listener recorded. The listener can start the next animation, or destroy its own
 * object, from inside the handler. The drawing tests run no frames and render straight into a 100
 * x 100 image.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// The body spans x -1 to 1 and y 0 to 2, which the pixel checks below rely on. Its setup colour is
// orange and the skin's is white, so a pixel tells which one is in force.
std::shared_ptr<SkeletonData> Character() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "kitten";
    data->slots = {{.name = "body",
                    .shape = ShapeKind::Ellipse,
                    .y = 1,
                    .width = 2,
                    .height = 2,
                    .color = {1, 0.5f, 0, 1}}};
    data->animations = {{"L_Idle", 1.0f, 0.1f}, {"L_Happy", 0.5f, 0.3f}};
    auto skin = std::make_shared<Skin>("Skin/Panda");
    skin->SetEntry({"body", {1, 1, 1, 1}, true});
    data->skins = {skin};
    return data;
}

// The celebration's listener: three joyful jumps, then idle, set from inside the completion handler.
class Celebration : public Behaviour {
public:
    SkeletonAnimation* anim = nullptr;
    int happy = 0;
    std::vector<std::string> seen;
    bool destroyOnFirst = false;
    std::shared_ptr<int> calls = std::make_shared<int>(0);  // outlives the listener

    void Listen() { anim->complete += Bind(this, &Celebration::OnComplete); }
    void OnComplete(const TrackEntry& entry) {
        ++*calls;
        seen.push_back(entry.AnimationName());
        // The handler carries on after this call and still uses its own members and anim, so it
        // relies on the object outliving the handler.
        if (destroyOnFirst)
            Destroy(sceneObject());
        // A looping animation also reports the end of a pass, so without this return idle would be
        // counted as a jump.
        if (entry.AnimationName() != "L_Happy")
            return;
        ++happy;
        // happy has just been raised: at 1 and 2 this starts another jump that does not loop, at 3
        // it starts the looping idle.
        anim->SetAnimation(0, happy > 2 ? "L_Idle" : "L_Happy", happy > 2);
    }
};

class SkeletonAnimationTest : public testing::TestWorld {
protected:
    void SetUp() override {
        SceneObject& o = Make("player");
        anim = &o.AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData(Character());
        listener = &o.AddComponent<Celebration>();
        listener->anim = anim;
        listener->Listen();
    }
    SkeletonAnimation* anim = nullptr;
    Celebration* listener = nullptr;
};

TEST_F(SkeletonAnimationTest, HandlersChainAnimationsFromTheCompletionQueue) {
    anim->SetAnimation(0, "L_Happy", false);
    // A jump of 0.5 s takes 32 frames of 1/64 s.
    RunFrames(32 * 3);
    EXPECT_EQ(listener->happy, 3);
    EXPECT_EQ(anim->GetCurrent(0)->AnimationName(), "L_Idle");
    RunFrames(64);
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"L_Happy", "L_Happy", "L_Happy", "L_Idle"}));
}

TEST_F(SkeletonAnimationTest, ScaledTimeDrivesItAndHiddenObjectsWait) {
    anim->SetAnimation(0, "L_Idle", true);
    world().time().scale = 0.0f;
    RunFrames(128);
    EXPECT_TRUE(listener->seen.empty());
    world().time().scale = 1.0f;
    anim->sceneObject().SetActive(false);
    RunFrames(128);
    EXPECT_TRUE(listener->seen.empty());
    anim->sceneObject().SetActive(true);
    // One second is one idle pass. Had the 128 hidden frames counted, three passes would have been
    // reported.
    RunFrames(64);
    EXPECT_EQ(listener->seen.size(), 1u);
}

TEST_F(SkeletonAnimationTest, UnknownNamesLogAnErrorAndChangeNothing) {
    auto idle = anim->SetAnimation(0, "L_Idle", true);
    EXPECT_EQ(anim->SetAnimation(0, "Dance", true), nullptr);
    EXPECT_EQ(anim->GetCurrent(0), idle);
    EXPECT_EQ(anim->FindSkin("Skin/Nobody"), nullptr);
    anim->SetSkin("Skin/Nobody");
    EXPECT_EQ(anim->skeleton().CurrentSkin(), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3);
}

TEST_F(SkeletonAnimationTest, CombinedSkinColoursTheDrawing) {
    auto combined = std::make_shared<Skin>("character-combined");
    combined->AddSkin(*anim->FindSkin("Skin/Panda"));
    anim->SetSkin(combined);
    anim->SetSlotsToSetupPose();
    Image image(100, 100);
    Raster raster(image);
    // Ten pixels to a unit with y pointing up, origin at pixel (50, 50): the point (0, 1) lands on
    // (50, 40).
    RenderFrame frame{raster, Affine2D{10, 0, 0, -10, 50, 50}};
    anim->Draw(frame);
    EXPECT_EQ(image.At(50, 40), (Pixel{255, 255, 255, 255}));  // the body's middle, one unit up
}

// What it plays is internal: nothing is drawn outside the character's own shapes.
TEST_F(SkeletonAnimationTest, DrawsOnlyItsShapesNeverTheAnimationName) {
    anim->SetAnimation(0, "L_Happy", true);
    Image image(100, 100);
    Raster raster(image);
    RenderFrame frame{raster, Affine2D{10, 0, 0, -10, 50, 50}};
    anim->Draw(frame);
    int outside = 0;
    // The body covers pixels 40 to 60 across and 30 to 50 down; the box leaves a few pixels of
    // margin around that.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if ((x < 37 || x > 63 || y < 25 || y > 53) && image.At(x, y).a != 0)
                ++outside;
    EXPECT_EQ(outside, 0) << "pixels drawn beyond the body";
    EXPECT_NE(image.At(50, 40).a, 0) << "the body is drawn";
}

TEST_F(SkeletonAnimationTest, HandlerDestroyingItsObjectIsSafe) {
    listener->destroyOnFirst = true;
    auto calls = listener->calls;
    anim->SetAnimation(0, "L_Happy", false);
    // Long enough for three jumps of 32 frames, so a count of 1 shows the chain stopped.
    RunFrames(100);
    EXPECT_EQ(*calls, 1);  // the handler's own next jump never plays: its object is gone
}

}  // namespace
}  // namespace engine
