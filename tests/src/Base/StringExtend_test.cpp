/*
 * Checks, one value at a time, how display names are turned into ids.
 */
#include "Base/StringExtend.h"

#include <gtest/gtest.h>

namespace {

struct IdCase {
    const char* value;
    const char* id;
};

class RegexToIdTest : public testing::TestWithParam<IdCase> {};

TEST_P(RegexToIdTest, MakesTheId) {
    EXPECT_EQ(Base::StringExtend::RegexToId(GetParam().value), GetParam().id);
}

// Spaces and hyphens each become an underscore, also at the ends. The dotless ı becomes a plain i,
// while É is only lowered to é and keeps its accent.
INSTANTIATE_TEST_SUITE_P(Cases, RegexToIdTest,
                         testing::Values(IdCase{"Big Red-Car", "big_red_car"}, IdCase{"", ""},
                                         IdCase{" Blue ", "_blue_"}, IdCase{"STAGE 1", "stage_1"},
                                         IdCase{"TRACK 2-3", "track_2_3"},
                                         IdCase{"K\xC4\xB1rm\xC4\xB1z\xC4\xB1", "kirmizi"},
                                         IdCase{"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}));

}  // namespace
