/*
 * Holds a flag that nothing here resets, so one object logs at most once.
 */
#include "engine/core/WriteFailureReport.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

WriteFailureReport::WriteFailureReport(std::filesystem::path folder) : folder_(std::move(folder)) {}

void WriteFailureReport::Report(std::string_view why) {
    // exchange returns the old value, so of two threads failing together one logs.
    if (reported_.exchange(true))
        return;
    Log::Error("cannot write to the data folder " + folder_.string() + " (" + std::string(why) +
               "); the game plays on and saves again when it can");
}

}  // namespace engine
