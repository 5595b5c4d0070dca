/*
 * The status value serves directly as an index into a name table, so the table must keep the order
 * of the enum's values 0 to 14.
 */
#include "analytics/FirebaseStatus.h"

#include <array>

namespace Base {

std::string_view ToString(FirebaseStatus status) {
    static constexpr std::array<std::string_view, 15> kNames = {
        "UnAvailable", "Checking",    "Available", "Initialing", "Initialized",
        "Getting",     "Completed",   "Faulted",   "Canceled",   "TimeOut",
        "NoInternet",  "UnkownError", "Success",   "Fetching",   "Pending",
    };
    // A negative value becomes a huge index, so the upper bound check catches it too.
    const auto i = static_cast<std::size_t>(status);
    return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

}  // namespace Base
