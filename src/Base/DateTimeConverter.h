#pragma once
// Date helpers of the base library: text to a local date and time, and the count-down text of a moment.
#include <chrono>
#include <string>
#include <string_view>

namespace Base {

struct DateTimeConverter {
    using LocalTime = std::chrono::local_seconds;
    // The local time with its fraction of a second, as a count-down needs it.
    using PreciseTime = std::chrono::local_time<std::chrono::microseconds>;

    // Year 1, January 1, 00:00:00: what an unreadable date gives.
    static LocalTime MinValue();
    static LocalTime Now();
    static PreciseTime PreciseNow();

    // Reads the date forms of the device's culture (en-US: "M/d/yyyy h:mm:ss tt") and ISO forms; never fails.
    static LocalTime ToDateTime(std::string_view time);

    // "mm:ss" or "HH:mm:ss" until pointTime; empty once it has passed. Whole days are not shown.
    static std::string ToCountDown(LocalTime pointTime);
    static std::string ToCountDown(LocalTime pointTime, PreciseTime now);
};

}  // namespace Base
