// The numbers the window and mirror levels play with (bubbles to wash, stars, click texts, the tools' loops,
// arrows and leaving stars, the bubbles' fades), checked against the game's design so a changed one shows.
#include <gtest/gtest.h>

#include <string>

#include "levels/cleaning/C_BubleMirror.h"
#include "levels/cleaning/C_BubleWindow.h"
#include "levels/cleaning/C_RegMirror.h"
#include "levels/cleaning/C_RegWindow.h"
#include "levels/cleaning/C_WashingMirror.h"
#include "levels/cleaning/C_WashingWindow.h"
#include "levels/cleaning/WashRules.h"

namespace {

// The rules and rows are references to the levels' own constants, and the expected numbers beside
// them are written out by hand, so a change to a constant fails here until the table is changed
// too.
struct LevelCase {
    const char* name;
    const WashRules& rules;
    E_Level level;
    int bubblesToWash;
    float washStarsZStep;
    const ToolRow& washing;
    // An empty text stands for a level whose release posts no click, as on the mirror.
    const char* washingClick;
    const ToolRow& rag;
    const char* ragClick;
    bool ragHidesArrow;
    bool ragLeavesWithStars;
    const BubbleRow& bubble;
    float fadeThreshold;
    float fadeStep;
    // Decides how fadeStep is applied. The window takes 0.15 off per rag frame whatever the frame
    // time; the mirror takes 15 times the frame time, so at 1/64 s a bubble goes from 1 to
    // 0.765625 in one frame.
    bool fadePerSecond;
};

class WashRowsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WashRowsTest, PlaysWithTheDesignsNumbers) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(c.rules.level, c.level);
    EXPECT_EQ(c.rules.bubblesToWash, c.bubblesToWash);
    EXPECT_FLOAT_EQ(c.rules.washStarsZStep, c.washStarsZStep);

    // The tags and loop slots are literals because both levels share them. Wrapping in std::string
    // makes the comparison one of text, not of pointers.
    EXPECT_EQ(std::string(c.washing.hitTag), "Mud");
    EXPECT_EQ(c.washing.loopSlot, 4);
    EXPECT_EQ(std::string(c.washing.releaseClick), c.washingClick);

    EXPECT_EQ(std::string(c.rag.hitTag), "Buble");
    EXPECT_EQ(c.rag.loopSlot, 3);
    EXPECT_EQ(std::string(c.rag.releaseClick), c.ragClick);
    EXPECT_EQ(c.rag.dragHidesArrow, c.ragHidesArrow);
    EXPECT_EQ(c.rag.doneStars, c.ragLeavesWithStars);
    // The step is checked only for a rag that leaves with stars, which in this table is the
    // mirror's.
    if (c.ragLeavesWithStars) {
        EXPECT_FLOAT_EQ(c.rag.doneZStep, -0.1f);
    }

    EXPECT_FLOAT_EQ(c.bubble.fadeThreshold, c.fadeThreshold);
    EXPECT_FLOAT_EQ(c.bubble.fadeStep, c.fadeStep);
    EXPECT_EQ(c.bubble.fadePerSecond, c.fadePerSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WashRowsTest,
    ::testing::Values(LevelCase{"Window", kWindowWash, E_Level::window, 25, 0.1f, C_WashingWindow::kRow,
                                "washing_window", C_RegWindow::kRow, "reg_window", true, false,
                                C_BubleWindow::kRow, 0.3f, 0.15f, false},
                      LevelCase{"Mirror", kMirrorWash, E_Level::mirror, 12, -0.1f, C_WashingMirror::kRow, "",
                                C_RegMirror::kRow, "", false, true, C_BubleMirror::kRow, 0.2f, 15.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
