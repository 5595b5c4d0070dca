/*
 * Converts between calendar parts and 100 ns ticks, formats ticks as text and supplies the current
 * time. Both directions of the calendar conversion go through a whole-day count. Local time is UTC
 * plus an offset, so both readings start from one source: the system clock, or the stored instant
 * once the clock is frozen.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// Days from 0001-01-01 to y-m-d in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Days before each month in a common year; m indexes it, so it must be 1 to 12.
    static const int cum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t yy = y - 1;
    // The three yy quotients count the leap days of the years before y. For 1970-01-01 the sum is
    // 718685 + 492 - 19 + 4 = 719162 days, which matches kUnixEpochTicks.
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + cum[m - 1] + d - 1;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (leap && m > 2)
        ++days;
    return days;
}

void CivilFromTicks(std::int64_t ticks, int& y, int& m, int& d) {
    // Shift to days since 0000-03-01 and use the era algorithm.
    std::int64_t z =
        ticks / (86400 * DateTime::kTicksPerSecond) + 306;  // 0001-01-01 is 306 days after 0000-03-01
    std::int64_t era = z / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March (0) here, so a leap day ends the year, and January and February (10
    // and 11) belong to the next civil year. Tick 0 gives z = 306, doy = 306 and mp = 10, hence
    // 0001-01-01.
    std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

void Pad(std::string& out, int v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width)
        out.append(static_cast<size_t>(width) - s.size(), '0');
    out += s;
}
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int ms) {
    std::int64_t days = DaysFromCivil(year, month, day);
    std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return {secs * kTicksPerSecond + static_cast<std::int64_t>(ms) * 10'000};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return {kUnixEpochTicks + static_cast<std::int64_t>(seconds * kTicksPerSecond)};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromTicks(ticks, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromTicks(ticks, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromTicks(ticks, y, m, d);
    return d;
}

std::string DateTime::ToString(const std::string& f) const {
    std::string out;
    for (size_t i = 0; i < f.size();) {
        // Near the end of f, compare() sees only the characters left, so a lone "yy" matches no
        // token and is copied.
        auto at = [&](const char* tok) {
            return f.compare(i, std::char_traits<char>::length(tok), tok) == 0;
        };
        if (at("yyyy")) {
            Pad(out, Year(), 4);
            i += 4;
        } else if (at("MM")) {
            Pad(out, Month(), 2);
            i += 2;
        } else if (at("dd")) {
            Pad(out, Day(), 2);
            i += 2;
        } else if (at("HH")) {
            Pad(out, Hour(), 2);
            i += 2;
        } else if (at("mm")) {
            Pad(out, Minute(), 2);
            i += 2;
        } else if (at("ss")) {
            Pad(out, Second(), 2);
            i += 2;
        } else if (at("fff")) {
            Pad(out, Millisecond(), 3);
            i += 3;
        } else
            out += f[i++];
    }
    return out;
}

DateTime Clock::UtcNow() const {
    if (frozen_)
        return frozenUtc_;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return {DateTime::kUnixEpochTicks + ticks};
}

namespace {
// The offset is looked up for the given instant, so daylight saving time is taken into account.
long LocalOffsetSeconds(DateTime utc) {
    std::time_t t = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}
}  // namespace

// The returned ticks hold local time, so UnixSeconds() on them is off by the offset.
DateTime Clock::Now() const {
    DateTime utc = UtcNow();
    if (frozen_)
        return utc.AddSeconds(offsetMinutes_ * 60.0);
    return utc.AddSeconds(static_cast<double>(LocalOffsetSeconds(utc)));
}

void Clock::Freeze(DateTime utc, int localOffsetMinutes) {
    frozen_ = true;
    frozenUtc_ = utc;
    offsetMinutes_ = localOffsetMinutes;
}

void Clock::FreezeAtNow() {
    if (frozen_)
        return;
    const DateTime utc = UtcNow();
    Freeze(utc, static_cast<int>(LocalOffsetSeconds(utc) / 60));
}

std::uint64_t Clock::SeedFromTime() const {
    // Reads the steady clock, so freezing does not fix the seed; the set low bit keeps it from
    // being zero.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
}

}  // namespace engine
