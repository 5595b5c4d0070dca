// The counts of the cleaning and repair levels in single precision at 60 frames a second, played through
// the real pointer path: how many blows drive a nail and how many turning frames a bolt takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "RepairPlayFixture.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_Screwdriver.h"

namespace {

using engine::Vector3;

class RepairCountsTest;

struct CountCase {
    const char* name;
    int (RepairCountsTest::*measure)();
    int count;

    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class RepairCountsTest : public RepairPlay, public ::testing::WithParamInterface<CountCase> {
public:
    RepairCountsTest() : RepairPlay(1.0f / 60.0f) {}

    // Blows of the hammer on one nail, the button held all along.
    int Blows() {
        StartHouse(RoomId::Loft);
        EnterStairs();
        LaySteps();
        SetFasteners(C_StairsMananger::kMarks);
        C_Hammer& hammer = *m->c_hammer;
        finger.PressAt(iconOf(C_StairsMananger::kHammer).transform().position());
        const Vector3 at = mark(0).transform().position();
        MoveTo({at.x, at.y - C_Hammer::kBelowNail, 0.0f});
        if (!hammer._usedInstrument)
            return -1;
        const C_MarkTarget* nail = hammer._usedTarget.get();
        int blows = 0;
        for (int frame = 0; frame < 600 && std::count(hammer.l_allMark.begin(), hammer.l_allMark.end(), nail);
             ++frame) {
            const float before = hammer._time;
            finger.Hold(1);
            if (hammer._time < before)
                ++blows;
        }
        return blows;
    }

    // Shrinking calls on one bolt: the one at the catch, then one per frame of circling over the stairs.
    int Turns() {
        StartHouse(RoomId::Loft);
        EnterStairs();
        LaySteps();
        SetFasteners(0);
        C_Screwdriver& screwdriver = *m->c_screwdriver;
        finger.PressAt(iconOf(C_StairsMananger::kScrewdriver).transform().position());
        const Vector3 at = mark(0).transform().position();
        MoveTo({at.x, at.y, 0.0f});
        const C_MarkTarget* bolt = screwdriver._usedTarget.get();
        if (!bolt || !RunUntil([&] { return screwdriver._used; }, 60))
            return -1;
        int turns = bolt->mh_bolt->localScale().x < 1.0f ? 1 : 0;
        for (int frame = 0; frame < 600 && screwdriver._used; ++frame) {
            const float before = bolt->mh_bolt->localScale().x;
            const float a = static_cast<float>(frame) * 0.4f;
            finger.MoveToWorld({at.x + 0.5f * std::cos(a), at.y + 0.5f * std::sin(a), 0.0f});
            if (bolt->mh_bolt->localScale().x < before)
                ++turns;
        }
        return turns;
    }
};

TEST_P(RepairCountsTest, TakesItsCount) {
    EXPECT_EQ((this->*GetParam().measure)(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RepairCountsTest,
    ::testing::Values(CountCase{"HammerBlowsOnANail", &RepairCountsTest::Blows, 4},
                      CountCase{"ScrewdriverTurnsOfABolt", &RepairCountsTest::Turns, 31}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

}  // namespace
