/*
 * Parses dates written as text, reads the local clock and formats the time left until a moment.
 * Parsing moves one scanner through the date and then the optional time, and builds a result only
 * if the whole text was consumed. Failures travel up as empty optionals until ToDateTime turns
 * them into MinValue. The count-down subtracts two local times directly, without any time-zone
 * step.
 */
#include "Base/DateTimeConverter.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>

namespace Base {

namespace {

using namespace std::chrono;

// A tiny scanner over the accepted forms; every reader returns nothing on a mismatch.
struct Scanner {
    // A view, not a copy: the caller's text must outlive the scanner.
    std::string_view s;
    size_t i = 0;

    void SkipBlanks() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    bool End() {
        SkipBlanks();
        return i == s.size();
    }
    // Stops after maxDigits even if more digits follow and leaves them for the next reader. With a
    // limit of 4, "12345/1/2020" yields 1234, and the left-over 5 then fails the separator test.
    std::optional<int> Number(int maxDigits) {
        int value = 0, digits = 0;
        while (i < s.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        return value;
    }
    // Moves on only when the character matches, so a caller can try one separator after another.
    bool Take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
};

std::optional<local_seconds> Make(int y, int mo, int d, int h, int mi, int sec) {
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The calendar check rejects dates such as February 30. The time parts need no lower bound,
    // since the scanner reads no minus sign.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{sec};
}

// Optional time part: " H:mm[:ss] [AM|PM]" or "THH:mm[:ss]".
bool ReadTime(Scanner& sc, int& h, int& mi, int& sec) {
    h = mi = sec = 0;
    // A date alone is valid and means midnight.
    if (sc.End())
        return true;
    if (!sc.Take('T'))
        sc.SkipBlanks();
    auto hh = sc.Number(2);
    if (!hh || !sc.Take(':'))
        return false;
    auto mm = sc.Number(2);
    if (!mm)
        return false;
    h = *hh;
    mi = *mm;
    if (sc.Take(':')) {
        auto ss = sc.Number(2);
        if (!ss)
            return false;
        sec = *ss;
    }
    sc.SkipBlanks();
    // The marker needs two characters. Anything else left here, such as the "Z" of "10:00:00Z",
    // makes the final End test fail.
    if (sc.i + 2 <= sc.s.size()) {
        const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(sc.s[sc.i])));
        const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(sc.s[sc.i + 1])));
        if ((a == 'A' || a == 'P') && m == 'M') {
            if (h < 1 || h > 12)
                return false;
            // 12 wraps to 0 before the afternoon offset: 12 AM is 0, 12 PM is 12 and 5 PM is 17.
            h = (h % 12) + (a == 'P' ? 12 : 0);
            sc.i += 2;
        }
    }
    return sc.End();
}

std::optional<local_seconds> Parse(std::string_view text) {
    Scanner sc{text};
    sc.SkipBlanks();
    // Up to four digits, because this may be a year or a month; the separator that follows decides
    // which.
    auto first = sc.Number(4);
    if (!first)
        return std::nullopt;
    int y, mo, d, h, mi, sec;
    if (sc.Take('-')) {  // yyyy-MM-dd
        auto m = sc.Number(2);
        if (!m || !sc.Take('-'))
            return std::nullopt;
        auto dd = sc.Number(2);
        if (!dd)
            return std::nullopt;
        y = *first, mo = *m, d = *dd;
    } else if (sc.Take('/')) {  // M/d/yyyy
        auto dd = sc.Number(2);
        if (!dd || !sc.Take('/'))
            return std::nullopt;
        auto yy = sc.Number(4);
        if (!yy)
            return std::nullopt;
        mo = *first, d = *dd, y = *yy;
    } else {
        return std::nullopt;
    }
    // Year 0 is refused, so no parsed date lies before MinValue.
    if (y < 1 || !ReadTime(sc, h, mi, sec))
        return std::nullopt;
    return Make(y, mo, d, h, mi, sec);
}

std::string TwoDigits(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

}  // namespace

DateTimeConverter::LocalTime DateTimeConverter::MinValue() {
    return local_days{year{1} / January / 1};
}

namespace {
DateTimeConverter::LocalTime LocalOf(system_clock::time_point when) {
    const std::time_t t = system_clock::to_time_t(when);
    std::tm tm{};
    localtime_r(&t, &tm);
    return *Make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}
}  // namespace

DateTimeConverter::LocalTime DateTimeConverter::Now() {
    return LocalOf(system_clock::now());
}

DateTimeConverter::PreciseTime DateTimeConverter::PreciseNow() {
    const auto now = system_clock::now();
    // The calendar conversion works in whole seconds, so the fraction is split off and added back.
    // Rounding down keeps that remainder from being negative.
    const auto whole = floor<seconds>(now);
    return LocalOf(whole) + duration_cast<microseconds>(now - whole);
}

DateTimeConverter::LocalTime DateTimeConverter::ToDateTime(std::string_view time) {
    return Parse(time).value_or(MinValue());
}

// The span keeps the current time's fraction of a second: 59.5 s left is "00:59", not "01:00".
std::string DateTimeConverter::ToCountDown(LocalTime pointTime) {
    return ToCountDown(pointTime, PreciseNow());
}

std::string DateTimeConverter::ToCountDown(LocalTime pointTime, PreciseTime now) {
    const auto span = pointTime - now;
    // Less than a second left is not yet over and shows "00:00".
    if (span <= microseconds{0})
        return "";
    const long long total = duration_cast<seconds>(span).count();
    // Days drop out here: 90061 seconds is 25 hours, 1 minute and 1 second, which shows as
    // "01:01:01".
    const long long h = (total / 3600) % 24;
    const long long m = (total / 60) % 60;
    const long long s = total % 60;
    if (h == 0)
        return TwoDigits(m) + ":" + TwoDigits(s);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace Base
