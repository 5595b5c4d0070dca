// The hammer's icon on the tool panel: dark and deaf to taps unless a nail was laid; lit when one was.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RepairPlayFixture.h"
#include "levels/cleaning/C_InstrumentSelection.h"
#include "levels/cleaning/C_StairsMananger.h"

namespace {

struct HammerIconCase {
    const char* name;
    int nails;
    bool lit;

    friend void PrintTo(const HammerIconCase& c, std::ostream* os) { *os << c.name; }
};

class HammerIcon : public RepairPlay, public ::testing::WithParamInterface<HammerIconCase> {};

TEST_P(HammerIcon, LightsOnlyWithANailToDrive) {
    StartHouse(RoomId::Loft);
    EnterStairs();
    const C_InstrumentSelection& icon = iconOf(C_StairsMananger::kHammer);
    EXPECT_FALSE(icon._activ);
    EXPECT_FLOAT_EQ(icon._color.a, 0.5f);
    LaySteps();
    SetFasteners(GetParam().nails);
    RunFrames(40);  // the icon's fade-in (0.5 s) is over
    EXPECT_EQ(icon._activ, GetParam().lit);
    EXPECT_FLOAT_EQ(icon._color.a, GetParam().lit ? 1.0f : 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Nails, HammerIcon,
                         ::testing::Values(HammerIconCase{"None", 0, false}, HammerIconCase{"One", 1, true},
                                           HammerIconCase{"Six", 6, true}),
                         [](const ::testing::TestParamInfo<HammerIconCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
