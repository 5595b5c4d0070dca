// Bubble and fade counts of both levels through the pointer: how many drag frames over dirt make the
// bubbles that finish the washing, and how many rag frames fade and count each bubble, at fixed deltas.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "WashStage.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace {

struct CountCase {
    const char* name;
    E_Level level;
    float delta;
    int bubbles;              // bubbles that finish the washing
    int framesPerBubble;      // drag frames over dirt per bubble
    std::vector<float> fade;  // a bubble's alpha after each fading rag frame; the next frame counts it
    std::vector<std::string> clicks;

    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class WashCountsTest : public ::testing::TestWithParam<CountCase> {
protected:
    engine::testing::ScopedWorld scoped{GetParam().delta};
    WashStage stage{scoped.world()};
};

TEST_P(WashCountsTest, WashingAndWipingTakeTheirFrames) {
    const CountCase& c = GetParam();
    stage.Load(c.level);
    stage.WaitToolReady();
    WashingTool& tool = stage.tool();
    ASSERT_EQ(stage.poolSize(), c.bubbles) << "the pool holds exactly the bubbles the level makes";

    // Washing: the pointer stays on one dirt spot.
    stage.GrabTo(tool, stage.mud(0));
    int frames = 1;
    while (tool._count < c.bubbles && frames < 2000) {
        stage.finger.Hold(1);
        ++frames;
    }
    EXPECT_EQ(frames, c.bubbles * c.framesPerBubble);

    // Change-over: the tool leaves, the dirt goes, the rag comes with the count of bubbles to wipe.
    stage.finger.Release();
    EXPECT_FALSE(tool._activ);
    const int fillFrames = static_cast<int>(0.2f / c.delta) + 1;  // past an animated fill's 0.15 s
    stage.Run(fillFrames);
    EXPECT_FLOAT_EQ(stage.barSize(), stage.barFull());
    stage.WaitRagReady();
    ASSERT_TRUE(stage.rag()._activ);
    for (auto& spot : stage.manager().mh_mud) EXPECT_FALSE(spot->activeSelf());
    EXPECT_EQ(stage.manager()._count, c.bubbles);
    EXPECT_FLOAT_EQ(stage.barSize(), 0.0f);

    // Wiping: every bubble stands where the tool stood; the first made is met first.
    WashBubble& first = stage.bubble(0);
    stage.GrabTo(stage.rag(), first.transform().position());
    std::vector<float> alphas;
    int rubs = 1;
    while (!first.counted() && rubs < 100) {
        alphas.push_back(first._color.a);
        stage.finger.Hold(1);
        ++rubs;
    }
    ASSERT_EQ(alphas.size(), c.fade.size());
    for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], c.fade[i], 1e-6f) << "fade frame " << i;
    const int perBubble = static_cast<int>(c.fade.size()) + 1;
    EXPECT_EQ(rubs, perBubble);

    // All but the last bubble, which would complete the level.
    while (stage.manager()._count > 1 && rubs < 2000) {
        stage.finger.Hold(1);
        ++rubs;
    }
    EXPECT_EQ(rubs, (c.bubbles - 1) * perBubble);
    stage.finger.Release();
    stage.Run(fillFrames);
    EXPECT_FLOAT_EQ(stage.barSize(),
                    static_cast<float>(c.bubbles - 1) / static_cast<float>(c.bubbles) * stage.barFull());
    EXPECT_EQ(stage.clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WashCountsTest,
    ::testing::Values(
        // 0.15 off per rag frame while above 0.3.
        CountCase{"Window64",
                  E_Level::window,
                  1.0f / 64.0f,
                  25,
                  1,
                  {0.85f, 0.70f, 0.55f, 0.40f, 0.25f},
                  {"washing_window", "reg_window"}},
        CountCase{"Window30",
                  E_Level::window,
                  1.0f / 30.0f,
                  25,
                  1,
                  {0.85f, 0.70f, 0.55f, 0.40f, 0.25f},
                  {"washing_window", "reg_window"}},
        // 15 x frame time off while above 0.2; a bubble per 0.06 s over dirt.
        CountCase{
            "Mirror64", E_Level::mirror, 1.0f / 64.0f, 12, 4, {0.765625f, 0.53125f, 0.296875f, 0.0625f}, {}},
        CountCase{"Mirror32", E_Level::mirror, 1.0f / 32.0f, 12, 2, {0.53125f, 0.0625f}, {}},
        CountCase{"Mirror60", E_Level::mirror, 1.0f / 60.0f, 12, 4, {0.75f, 0.5f, 0.25f, 0.0f}, {}},
        CountCase{"Mirror30", E_Level::mirror, 1.0f / 30.0f, 12, 2, {0.5f, 0.0f}, {}},
        CountCase{"Mirror120",
                  E_Level::mirror,
                  1.0f / 120.0f,
                  12,
                  8,
                  {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f},
                  {}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

}  // namespace
