#include "Base/DateTimeConverter.h"

#include <gtest/gtest.h>

namespace {

using Base::DateTimeConverter;
using namespace std::chrono;

struct CountDownCase {
    seconds span;
    const char* text;
};

class CountDownTest : public testing::TestWithParam<CountDownCase> {};

TEST_P(CountDownTest, FormatsTheSpan) {
    const auto now = DateTimeConverter::LocalTime{local_days{year{2026} / 3 / 4} + hours{10}};
    EXPECT_EQ(DateTimeConverter::ToCountDown(now + GetParam().span, now), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountDownTest,
    testing::Values(CountDownCase{days{1} + hours{2} + minutes{3} + seconds{4}, "02:03:04"},
                    CountDownCase{minutes{59} + seconds{59}, "59:59"},
                    CountDownCase{minutes{5} + seconds{9}, "05:09"}, CountDownCase{hours{1}, "01:00:00"},
                    CountDownCase{seconds{0}, ""}, CountDownCase{-seconds{30}, ""}));

TEST(DateTimeConverterTest, ReadsCultureAndIsoForms) {
    const auto expected =
        DateTimeConverter::LocalTime{local_days{year{2024} / 7 / 15} + hours{14} + minutes{5}};
    EXPECT_EQ(DateTimeConverter::ToDateTime("7/15/2024 2:05:00 PM"), expected);
    EXPECT_EQ(DateTimeConverter::ToDateTime("2024-07-15 14:05:00"), expected);
    EXPECT_EQ(DateTimeConverter::ToDateTime("2024-07-15T14:05"), expected);
    EXPECT_EQ(DateTimeConverter::ToDateTime("7/15/2024"),
              DateTimeConverter::LocalTime{local_days{year{2024} / 7 / 15}});
}

TEST(DateTimeConverterTest, UnreadableTextGivesTheMinimumDate) {
    for (const char* text :
         {"", "tomorrow", "2024-13-01", "2/30/2024", "7/15/2024 25:00", "7/15/2024 1:00 XM"}) {
        EXPECT_EQ(DateTimeConverter::ToDateTime(text), DateTimeConverter::MinValue()) << text;
    }
    EXPECT_EQ(DateTimeConverter::MinValue().time_since_epoch(),
              (local_days{year{1} / 1 / 1}).time_since_epoch());
}

}  // namespace
