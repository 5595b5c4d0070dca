#pragma once
// Wall-clock time as the game sees it: local and UTC date-times in ticks (100 ns units since
// 0001-01-01 00:00), from the system or injected by tests.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime FromUnixSeconds(double seconds);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / (3600 * kTicksPerSecond)) % 24); }
    int Minute() const { return static_cast<int>((ticks / (60 * kTicksPerSecond)) % 60); }
    int Second() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / 10'000) % 1000); }
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks / (86400 * kTicksPerSecond) + 1) % 7); }
    double UnixSeconds() const { return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond; }
    DateTime AddSeconds(double s) const { return {ticks + static_cast<std::int64_t>(s * kTicksPerSecond)}; }
    // Custom format with yyyy, MM, dd, HH, mm, ss and fff; other characters are copied.
    std::string ToString(const std::string& format = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    DateTime UtcNow() const;
    DateTime Now() const;
    // Tests: a fixed UTC time (and local offset) that moves only when told.
    void Freeze(DateTime utc, int localOffsetMinutes = 0);
    // Freezes at the current time and local offset, unless already frozen: a headless run then moves the
    // clock with its frames, so spans the game measures do not depend on the machine's speed.
    void FreezeAtNow();
    void Advance(double seconds) { frozenUtc_ = frozenUtc_.AddSeconds(seconds); }
    void UseSystem() { frozen_ = false; }
    bool frozen() const { return frozen_; }
    std::uint64_t SeedFromTime() const;

private:
    bool frozen_ = false;
    DateTime frozenUtc_;
    int offsetMinutes_ = 0;
};

}  // namespace engine
