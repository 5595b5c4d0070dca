/*
 * Drives two blinking markers frame by frame in a test world and reads back their alpha, position
 * and active flags. The first fixture wires a C_Target to a small hierarchy through refs and keeps
 * raw pointers for the tests; the second suite builds its one object inside the test. In the first
 * suite StartGame comes before ChangePos or ActivGame, since it rewinds the drop positions and
 * resets the marker's colour to opaque white. Speed is measured in frames, so the expected counts
 * depend on the world's frame step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/C_Target.h"
#include "game/Target.h"

namespace {

std::shared_ptr<const engine::Sprite> MakeSprite(const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

class TargetTest : public engine::testing::TestWorld {
protected:
    C_Target* target = nullptr;
    engine::SceneObject* marker = nullptr;
    engine::SpriteRenderer* back = nullptr;

    // The prop stands at x = 10 while the entries of pos have x = 0, so a test can tell world
    // positions from local ones. The two renderers sit on separate children of the marker, so the
    // sprite object can be switched off without the marker.
    void SetUp() override {
        engine::SceneObject& prop = Make("Prop");
        prop.transform().SetPosition({10.0f, 0.0f, 0.0f});
        marker = &prop.CreateChild("Marker");
        engine::SceneObject& markerSprite = marker->CreateChild("Sprite");
        engine::SceneObject& backSprite = marker->CreateChild("Back");
        C_Target& t = prop.AddComponent<C_Target>();
        t.mh_target = engine::Ref<engine::SceneObject>(marker);
        t.mh_spriteRenderer =
            engine::Ref<engine::SpriteRenderer>(markerSprite.AddComponent<engine::SpriteRenderer>());
        back = &backSprite.AddComponent<engine::SpriteRenderer>();
        t.mh_spriteRenderer_2 = engine::Ref<engine::SpriteRenderer>(back);
        t.pos = {{0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, 3.0f, 0.0f}};
        target = &t;
    }
    float Alpha() const { return target->mh_spriteRenderer->color().a; }
    // Frames until the marker's alpha crosses `limit` going the given way.
    int FramesUntil(bool down, float limit) {
        int n = 0;
        // The comparison is strict: an alpha already at or past the limit returns 0 without
        // running a frame.
        while (down ? Alpha() > limit : Alpha() < limit) {
            RunFrame();
            // A fade that never reaches its limit ends here with 1001, which fails the caller's
            // count check instead of hanging the test.
            if (++n > 1000)
                break;
        }
        return n;
    }
};

TEST_F(TargetTest, ChangePosHandsOutEachDropPositionThenKeepsTheLast) {
    target->StartGame();
    std::vector<float> ys;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 p = target->ChangePos();
        EXPECT_FLOAT_EQ(p.x, 10.0f);  // world positions
        ys.push_back(p.y);
    }
    EXPECT_EQ(ys, (std::vector<float>{1.0f, 2.0f, 3.0f, 3.0f}));
    // Starting again rewinds the positions, so the next one is y = 1 and not the last one kept.
    target->StartGame();
    EXPECT_FLOAT_EQ(target->ChangePos().y, 1.0f);
}

TEST_F(TargetTest, StartGameResetsAndHidesTheChosenObject) {
    // With myself false the marker is hidden and its sprite object stays on; with true it is the
    // other way round. Both are switched on and the colour is spoiled before each pass, so nothing
    // left from the pass before can satisfy the checks.
    for (bool myself : {false, true}) {
        target->myself = myself;
        marker->SetActive(true);
        target->mh_spriteRenderer->sceneObject().SetActive(true);
        target->mh_spriteRenderer->SetColor({1, 0, 0, 0.3f});
        target->StartGame();
        EXPECT_EQ(target->mh_spriteRenderer->color(), engine::Color(1, 1, 1, 1));
        EXPECT_EQ(marker->activeSelf(), myself);
        EXPECT_EQ(target->mh_spriteRenderer->sceneObject().activeSelf(), !myself);
    }
}

TEST_F(TargetTest, ActivGameKeepsUnsetSpritesAndPlacesTheBackSprite) {
    auto first = MakeSprite("first");
    target->mh_spriteRenderer->SetSprite(first);
    // A recognisable place, to show that a null back sprite leaves the transform alone even though
    // a position is passed.
    back->transform().SetLocalPosition({7.0f, 7.0f, 7.0f});
    target->StartGame();
    target->ActivGame(nullptr, nullptr, {1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(target->mh_spriteRenderer->sprite(), first);
    EXPECT_EQ(back->transform().localPosition(), (engine::Vector3{7.0f, 7.0f, 7.0f}));
    auto backSprite = MakeSprite("back");
    target->ActivGame(MakeSprite("second"), backSprite, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(target->mh_spriteRenderer->sprite()->name, "second");
    EXPECT_EQ(back->sprite(), backSprite);
    // x and y come from the argument, but its z of 3 is replaced by 0.05.
    EXPECT_EQ(back->transform().localPosition(), (engine::Vector3{1.0f, 2.0f, 0.05f}));
}

// At 1/64 s: 1 down to 0.2 takes 0.8 s, then 0.2 <-> 0.6 take 0.4 s each way.
TEST_F(TargetTest, BlinkFadesToTheFloorThenSwingsBetweenItsBounds) {
    target->StartGame();
    // Set after StartGame, 0.1 below the marker's alpha of 1. If both sprites get the same
    // changes, that gap is still there after all four phases.
    back->SetColor({1, 1, 1, 0.9f});
    target->ActivGame(nullptr, nullptr, {});
    struct Phase {
        bool down;
        float limit;
        int frames;
    };
    // At 64 frames a second 0.8 s is 51.2 frames and 0.4 s is 25.6, hence 51 and 26 with a
    // tolerance of one. Each phase starts where the one before crossed its limit, so their order
    // matters.
    const Phase phases[] = {{true, 0.2f, 51}, {false, 0.6f, 26}, {true, 0.2f, 26}, {false, 0.6f, 26}};
    for (const Phase& p : phases) {
        const int n = FramesUntil(p.down, p.limit);
        EXPECT_NEAR(n, p.frames, 1) << p.limit;
    }
    EXPECT_NEAR(back->color().a - Alpha(), 0.9f - 1.0f, 1e-4f);  // the back sprite follows the same changes

    target->DiactiGame();
    // The fade has to stop where it is, so alpha is compared exactly and not against a reset
    // value.
    const float frozen = Alpha();
    RunFrames(10);
    EXPECT_EQ(Alpha(), frozen);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(TargetTest, TwoActivationsBlinkTwiceAsFast) {
    target->StartGame();
    target->ActivGame(nullptr, nullptr, {});
    marker->SetActive(true);
    target->ActivGame(nullptr, nullptr, {});
    // The second activation adds a blink to the running one instead of replacing it. Both lower
    // the alpha in each frame, so the fall from 1 to 0.2 takes about 25.6 frames, not 51.2.
    EXPECT_NEAR(FramesUntil(true, 0.2f), 26, 1);
}

class StandAloneTargetTest : public engine::testing::TestWorld {};

TEST_F(StandAloneTargetTest, BlinksBetweenBoundsAndStepsThroughPoses) {
    engine::SceneObject& o = Make("Target");
    Target& t = o.AddComponent<Target>();
    engine::SpriteRenderer& sr = o.AddComponent<engine::SpriteRenderer>();
    t.spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
    sr.SetColor({0.5f, 0.4f, 0.3f, 1.0f});
    o.SetActive(false);
    t.Active();
    EXPECT_TRUE(o.activeSelf());
    EXPECT_FLOAT_EQ(sr.color().a, 0.8f);
    float lowest = 1.0f, highest = 0.0f;
    // 200 frames are enough to reach both bounds. The extremes match 0.2 and 0.8 themselves, so
    // the alpha is held at a bound and does not overshoot by part of a frame's step.
    for (int i = 0; i < 200; ++i) {
        RunFrame();
        lowest = std::min(lowest, sr.color().a);
        highest = std::max(highest, sr.color().a);
    }
    EXPECT_FLOAT_EQ(lowest, 0.2f);
    EXPECT_FLOAT_EQ(highest, 0.8f);
    // Blinking changes alpha only; the tint set before Active stays.
    EXPECT_FLOAT_EQ(sr.color().r, 0.5f);
    t.DeActive();
    EXPECT_FALSE(o.activeSelf());

    t.ChangePos();  // no poses: nothing
    EXPECT_EQ(t.curPos, 0);
    t.poses = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    t.ChangePos();
    t.ChangePos();
    t.ChangePos();
    EXPECT_EQ(t.curPos, 2);
    EXPECT_EQ(o.transform().localPosition(), (engine::Vector3{2, 0, 0}));
}

}  // namespace
