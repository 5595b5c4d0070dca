/*
 * Checks two ways of turning numbers into text: Format with a pattern, driven by a table of cases,
 * and ToString, which gives the shortest text that reads back as the same number. Results are
 * compared as exact strings, so signs, padding and exponent style count too.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine::text {
namespace {

struct FormatCase {
    double value;
    // Picks the overload: the table stores a double, and true narrows it to float before
    // formatting.
    bool isFloat;
    const char* format;
    const char* expected;
};

class NumberFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormats, MatchThePlatform) {
    const FormatCase& c = GetParam();
    std::string got = c.isFloat ? Format(static_cast<float>(c.value), c.format) : Format(c.value, c.format);
    EXPECT_EQ(got, c.expected) << c.value << " as " << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormats,
    ::testing::Values(FormatCase{0.5, false, "#0", "1"}, FormatCase{1.5, false, "#0", "2"},
                      FormatCase{2.5, false, "#0", "3"},  // halves away from zero, not to even
                      FormatCase{-2.5, false, "#0", "-3"}, FormatCase{0.25, false, "#0.0", "0.3"},
                      FormatCase{0.19999993, true, "#0.00", "0.20"},  // single precision read at 7 digits
                      FormatCase{0.15, true, "#0.0", "0.2"}, FormatCase{3.0, false, "#0.00", "3.00"},
                      FormatCase{0.0, false, "#0.00", "0.00"}, FormatCase{-0.001, false, "#0.00", "0.00"},
                      FormatCase{0.006, false, "#0.00", "0.01"}, FormatCase{99.995, false, "#0.00", "100.00"},
                      FormatCase{0.0001234, false, "#0.00000000", "0.00012340"},
                      FormatCase{1234.5678, false, "#0.0", "1234.6"}, FormatCase{0.7, false, "#", "1"},
                      FormatCase{0.1, false, "#.##", ".1"}, FormatCase{12.0, false, "0000", "0012"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return "case" + std::to_string(info.index); });

TEST(DefaultText, ShortestFormReadsBackExactly) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(1.0f), "1");
    EXPECT_EQ(ToString(0.19999993f), "0.19999993");
    EXPECT_EQ(ToString(-2.5f), "-2.5");
    // Exponents have a capital E, a sign and at least two digits.
    EXPECT_EQ(ToString(1e-5f), "1E-05");
    EXPECT_EQ(ToString(1.5e15), "1.5E+15");
    EXPECT_EQ(ToString(123456.0), "123456");
    // Includes a third, which has no finite decimal form, and a value close to the largest float.
    for (float f : {0.1f, 1.0f / 3.0f, 123.456f, 7e-7f, 3.4e38f})
        EXPECT_EQ(std::strtof(ToString(f).c_str(), nullptr), f);
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
}

}  // namespace
}  // namespace engine::text
