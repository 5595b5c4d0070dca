/*
 * Checks the countdown text for a time span and the reading of date text. The parameterised
 * countdown cases use a fixed current time, while one test lets the converter read the real clock
 * and therefore first waits for a suitable moment. The parsing tests cover month-first and ISO
 * forms, and the minimum date that stands for text that cannot be read.
 */
#include "Base/DateTimeConverter.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Base::DateTimeConverter;
using namespace std::chrono;

struct CountDownCase {
    milliseconds left;  // from a current time half a second past 10:00:00
    const char* text;
};

class CountDownTest : public testing::TestWithParam<CountDownCase> {};

// The seconds shown are the span's whole seconds: a fraction left over never rounds up.
TEST_P(CountDownTest, FormatsTheSpan) {
    const auto now =
        DateTimeConverter::PreciseTime{local_days{year{2026} / 3 / 4} + hours{10} + milliseconds{500}};
    // The target is a whole second while the current time is 10:00:00.5, so each span in the table
    // must end in half a second. 59.5 s gives 10:01:00 exactly; a span of 59 s would be floored to
    // 58.5 s, and the next assertion would stop the test.
    const auto point = floor<seconds>(now + GetParam().left);
    ASSERT_EQ(point - now, GetParam().left) << "a whole-second moment";
    EXPECT_EQ(DateTimeConverter::ToCountDown(point, now), GetParam().text);
}

// Whole days are dropped: 1 day 02:03:04.5 shows as 02:03:04. The hour field appears only from one
// hour up, so 59:59.5 gives 59:59 but 1:00:00.5 gives 01:00:00. Half a second left still shows
// 00:00, while a moment already past gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountDownTest,
    testing::Values(CountDownCase{days{1} + hours{2} + minutes{3} + milliseconds{4500}, "02:03:04"},
                    CountDownCase{minutes{59} + milliseconds{59500}, "59:59"},
                    CountDownCase{milliseconds{59500}, "00:59"},
                    CountDownCase{minutes{5} + milliseconds{9500}, "05:09"},
                    CountDownCase{hours{1} + milliseconds{500}, "01:00:00"},
                    CountDownCase{milliseconds{500}, "00:00"}, CountDownCase{-milliseconds{500}, ""},
                    CountDownCase{-milliseconds{30500}, ""}));

// The current time keeps its fraction: a moment one minute after the current whole second is less than a
// minute away.
TEST(DateTimeConverterTest, CountsDownFromTheCurrentTimeWithItsFraction) {
    auto now = DateTimeConverter::PreciseNow();
    // ToCountDown reads the clock again a little later, so the fraction must be away from both
    // ends. At .000 a full minute would remain and show 01:00; at .999 the second read could fall
    // in the next second and show 00:58. At .500 there are 59.5 s left, shown as 00:59.
    while (now - floor<seconds>(now) < milliseconds{100} || now - floor<seconds>(now) > milliseconds{800}) {
        std::this_thread::sleep_for(milliseconds{150});
        now = DateTimeConverter::PreciseNow();
    }
    EXPECT_EQ(DateTimeConverter::ToCountDown(floor<seconds>(now) + minutes{1}), "00:59");
}

TEST(DateTimeConverterTest, ReadsCultureAndIsoForms) {
    // The PM and 24-hour forms name the same moment, left-out seconds count as zero, and a date
    // alone means midnight.
    const auto expected =
        DateTimeConverter::LocalTime{local_days{year{2024} / 7 / 15} + hours{14} + minutes{5}};
    EXPECT_EQ(DateTimeConverter::ToDateTime("7/15/2024 2:05:00 PM"), expected);
    EXPECT_EQ(DateTimeConverter::ToDateTime("2024-07-15 14:05:00"), expected);
    EXPECT_EQ(DateTimeConverter::ToDateTime("2024-07-15T14:05"), expected);
    EXPECT_EQ(DateTimeConverter::ToDateTime("7/15/2024"),
              DateTimeConverter::LocalTime{local_days{year{2024} / 7 / 15}});
}

TEST(DateTimeConverterTest, UnreadableTextGivesTheMinimumDate) {
    // Besides empty text and plain words, these have one field out of range each: month 13, 30
    // February, hour 25 and an unknown day-half marker. None may throw or roll over into a
    // neighbouring date.
    for (const char* text :
         {"", "tomorrow", "2024-13-01", "2/30/2024", "7/15/2024 25:00", "7/15/2024 1:00 XM"}) {
        EXPECT_EQ(DateTimeConverter::ToDateTime(text), DateTimeConverter::MinValue()) << text;
    }
    EXPECT_EQ(DateTimeConverter::MinValue().time_since_epoch(),
              (local_days{year{1} / 1 / 1}).time_since_epoch());
}

}  // namespace
