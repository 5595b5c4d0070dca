/*
 * Checks the rules that turn event names, parameter keys and parameter values into the form handed
 * to analytics. Two tables feed single names and single key/value pairs through the normalizers,
 * each row pairing an input with its exact result. The remaining tests cover what needs more than
 * one pair, namely dropping and ordering in a parameter list, and the length cut that counts
 * UTF-16 units.
 */
#include <gtest/gtest.h>

#include "analytics/EventNormalization.h"
#include "analytics/TextCase.h"

namespace {

using namespace Base;
using firebase::analytics::Value;

struct NameCase {
    std::string in;
    std::string out;
};

class EventNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventNames, Normalise) {
    EXPECT_EQ(NormalizeEventName(GetParam().in), GetParam().out);
}

// Capitals are lowered without starting a new word, unlike in parameter values. The dotless i
// takes two bytes but counts as one character, so 31 more characters fit after it, up to the 4.
// Its literal is split because a hex escape would otherwise swallow the following letters a to f.
// Cases are named by index, since dots and empty strings are not valid in test names.
INSTANTIATE_TEST_SUITE_P(
    Table, EventNames,
    ::testing::Values(NameCase{"PlayGame.Level", "playgame_level"},
                      NameCase{"play_game_dishes", "play_game_dishes"},
                      // 40 characters: cut to the first 32 before lower-casing
                      NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ",
                               "abcdefghijklmnopqrstuvwxyz012345"},
                      // exactly 32 stays whole; the dot is replaced after the cut
                      NameCase{"a.cdefghijklmnopqrstuvwxyz012345", "a_cdefghijklmnopqrstuvwxyz012345"},
                      // the dotless i counts as one character and becomes "i"
                      NameCase{"\xC4\xB1"
                               "abcdefghijklmnopqrstuvwxyz0123456789",
                               "iabcdefghijklmnopqrstuvwxyz01234"},
                      NameCase{"DoFetchRemoteData_Checking", "dofetchremotedata_checking"},
                      NameCase{"\xC3\x84rger", "\xC3\xA4rger"}, NameCase{"", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ParamCase {
    std::string key;
    AnalyticValue value;
    std::string wantKey;
    Value want;
};

class Parameters : public ::testing::TestWithParam<ParamCase> {};

TEST_P(Parameters, Normalise) {
    const auto& c = GetParam();
    auto p = NormalizeParameter(c.key, c.value);
    // Stops here on an empty result, which the next lines would dereference.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, c.wantKey);
    EXPECT_EQ(p->value, c.want);
}

// Text without an underscore is split before inner capitals and lowered, so ADMOB becomes
// a_d_m_o_b, while text that has one keeps its case, as in Keep_Case. Booleans and enum names skip
// that rule and keep their capital. Integers widen to 64 bits and floats to double; 1.5 is exact
// in both, so plain equality works.
INSTANTIATE_TEST_SUITE_P(
    Table, Parameters,
    ::testing::Values(ParamCase{"Placement", std::string("DressingReward"), "placement",
                                std::string("dressing_reward")},
                      ParamCase{"ad_platform", std::string("ADMOB"), "ad_platform", std::string("a_d_m_o_b")},
                      ParamCase{"k", std::string("Keep_Case"), "k", std::string("Keep_Case")},
                      ParamCase{"k", std::string("Level2Done"), "k", std::string("level2_done")},
                      ParamCase{"k",
                                std::string("\xC4\xB1"
                                            "X_Y"),
                                "k", std::string("iX_Y")},
                      ParamCase{"k", std::string("Abc"), "k", std::string("abc")},
                      ParamCase{"k",
                                std::string("\xC3\xA9"
                                            "A"),
                                "k", std::string("\xC3\xA9_a")},
                      ParamCase{"Count", std::int32_t{5}, "count", std::int64_t{5}},
                      ParamCase{"k", std::int64_t{1} << 40, "k", std::int64_t{1} << 40},
                      ParamCase{"k", 1.5f, "k", 1.5}, ParamCase{"k", 0.25, "k", 0.25},
                      ParamCase{"k", true, "k", std::string("True")},
                      ParamCase{"k", AnalyticEnum{"Interstitial"}, "k", std::string("Interstitial")}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Parameters, MissingKeysAndValuesAreLeftOutAndOrderIsKept) {
    // The second entry has no key and the third no value, so two of four remain. Having b before a
    // shows that the result follows the input and is not sorted.
    AnalyticParams in = {{"b", std::int32_t{1}}, {"", std::int32_t{2}}, {"c", std::monostate{}}, {"a", 3.0}};
    auto out = NormalizeParameters(in);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].name, "b");
    EXPECT_EQ(out[1].name, "a");
}

TEST(TextCase, CutNeverSplitsACharacter) {
    // The text is 2 + 2 = 4 units long. A limit of 3 falls inside the emoji, so the whole
    // character goes and only 2 units remain.
    EXPECT_EQ(CutToUtf16Units("ab\xF0\x9F\x98\x80", 3), "ab");  // an emoji is two UTF-16 units
    EXPECT_EQ(CutToUtf16Units("ab\xF0\x9F\x98\x80", 4), "ab\xF0\x9F\x98\x80");
}

}  // namespace
