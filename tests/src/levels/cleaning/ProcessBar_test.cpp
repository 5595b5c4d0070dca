/*
 * Each test makes a bar whose fill sprite already has its full size, sets a starting length, fills
 * to a fraction and reads the sprite back after some frames. A table of cases puts every input
 * rule through both the immediate and the animated fill. The single tests look at what the table
 * can't show: the middle of an animation, fills that overlap, and setting the length directly.
 * Frames stand for time at 1/64 s each, so the frame counts are chosen around the 0.15 s of an
 * animated fill.
 */
#include "levels/cleaning/ProcessBar.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TestWorld.h"

namespace {

// The sides differ so that a fill along the wrong axis shows up as a wrong number.
constexpr engine::Vector2 kFull{2.0f, 0.5f};

class ProcessBarTest : public engine::testing::TestWorld {
protected:
    // A bar whose fill the scene sized `full`; the full length is read when it is created.
    ProcessBar& MakeBar(bool vertical, float sizeInput = 0.0f, engine::Vector2 full = kFull) {
        // The builder captures the arguments by reference, which holds because the template is
        // instantiated before MakeBar returns.
        engine::Template t("Bar", [&](engine::SceneObject& root) {
            auto& fill = root.CreateChild("Fill").AddComponent<engine::SpriteRenderer>();
            fill.SetSize(full);
            auto& bar = root.AddComponent<ProcessBar>();
            bar.fillSp = &fill;
            bar.vertical = vertical;
            bar.sizeInput = sizeInput;
        });
        return *engine::Instantiate(t).GetComponent<ProcessBar>();
    }
};

struct FillCase {
    const char* name;
    bool vertical;
    // A length, not a fraction: the last two cases ask for 0.25 of 2.0, which is 0.5, and are
    // ignored at a threshold of 0.5 but filled at 0.4.
    float sizeInput;
    float startFraction;  // of the full length, set with SetSize before the fill
    float toValue;
    float expectedFraction;

    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class ProcessBarFillTest : public ProcessBarTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ProcessBarFillTest, FillsOnlyTheBarsAxisAtOnceOrAnimated) {
    const FillCase& c = GetParam();
    for (bool anim : {false, true}) {
        // A new bar for each mode, so the animated fill doesn't start from where the immediate one
        // ended.
        ProcessBar& bar = MakeBar(c.vertical, c.sizeInput);
        const float full = c.vertical ? kFull.y : kFull.x;
        const float other = c.vertical ? kFull.x : kFull.y;
        ASSERT_FLOAT_EQ(bar.firstSize, full);
        bar.SetSize(c.startFraction * full);
        bar.Fill(c.toValue, anim);
        RunFrames(12);  // past the 0.15 s of an animated fill
        const engine::Vector2 s = bar.fillSp->size();
        EXPECT_FLOAT_EQ(c.vertical ? s.y : s.x, c.expectedFraction * full) << (anim ? "animated" : "at once");
        EXPECT_FLOAT_EQ(c.vertical ? s.x : s.y, other) << "the other dimension stays";
    }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Rules, ProcessBarFillTest,
    ::testing::Values(FillCase{"ZeroDoesNotEmpty", false, 0.0f, 0.6f, 0.0f, 0.6f},
                      FillCase{"NegativeChangesNothing", false, 0.0f, 0.6f, -0.5f, 0.6f},
                      FillCase{"NaNChangesNothing", true, 0.0f, 0.6f, kNaN, 0.6f},
                      FillCase{"AboveOneIsFull", false, 0.0f, 0.0f, 1.5f, 1.0f},
                      FillCase{"OneIsFull", true, 0.0f, 0.0f, 1.0f, 1.0f},
                      FillCase{"HalfFromEmpty", true, 0.0f, 0.0f, 0.5f, 0.5f},
                      FillCase{"BelowCurrentShrinks", false, 0.0f, 1.0f, 0.25f, 0.25f},
                      FillCase{"AtTheInputThresholdIgnored", false, 0.5f, 0.0f, 0.25f, 0.0f},
                      FillCase{"AboveTheInputThresholdFills", false, 0.4f, 0.0f, 0.25f, 0.25f}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// SetSize takes a length and accepts zero, while Fill ignores a zero target (ZeroDoesNotEmpty).
TEST_F(ProcessBarTest, SetSizeZeroEmptiesTheBar) {
    ProcessBar& bar = MakeBar(false);
    bar.SetSize(0.0f);
    EXPECT_FLOAT_EQ(bar.size(), 0.0f);
    EXPECT_FLOAT_EQ(bar.fillSp->size().y, kFull.y);
}

TEST_F(ProcessBarTest, AnimatedFillRunsFromTheCurrentSizeForTheFillTime) {
    ProcessBar& bar = MakeBar(false);
    bar.SetSize(0.5f);
    bar.Fill(1.0f, true);
    RunFrames(4);  // 1/16 s of 0.15 s
    EXPECT_GT(bar.size(), 0.5f);
    EXPECT_LT(bar.size(), 2.0f);
    RunFrames(6);  // 10/64 s > 0.15 s
    EXPECT_FLOAT_EQ(bar.size(), 2.0f);
}

// The fills start one frame apart and aim at lengths 1.0, 2.0 and 0.5. A later fill still wins
// when it is the smaller one: the bar ends at 0.25 * 2.0 = 0.5.
TEST_F(ProcessBarTest, OverlappingAnimatedFillsEndAtTheOneThatEndsLast) {
    ProcessBar& bar = MakeBar(false);
    bar.SetSize(0.0f);
    bar.Fill(0.5f, true);
    RunFrame();
    bar.Fill(1.0f, true);
    RunFrame();
    bar.Fill(0.25f, true);  // started last, so it ends last
    RunFrames(12);
    EXPECT_FLOAT_EQ(bar.size(), 0.5f);
}

}  // namespace
