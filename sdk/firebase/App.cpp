/*
 * Maps dependency statuses to and from their names and answers the dependency check from the
 * simulation setting. CheckAndFixDependenciesAsync builds the task at once from a copy of the
 * setting, then gives Deliver a callback that journals the answer and runs the continuation.
 */
#include "firebase/App.h"

#include <array>
#include <memory>
#include <string>

#include "firebase/Journal.h"
#include "firebase/SimDetail.h"

namespace firebase {
namespace {

// Indexed by the enum value, so the order must follow DependencyStatus.
constexpr std::array<std::string_view, 8> kNames = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavilableMissing",   "UnavailablePermission", "UnavailableUpdaterequired",
    "UnavailableUpdating", "UnavailableOther",
};

}  // namespace

std::string_view ToString(DependencyStatus status) {
    return kNames.at(static_cast<std::size_t>(status));
}

// The comparison is exact: "available" in lower case gives UnavailableOther.
DependencyStatus DependencyStatusFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<DependencyStatus>(i);
        }
    }
    return DependencyStatus::UnavailableOther;
}

void CheckAndFixDependenciesAsync(DependencyContinuation continuation) {
    const auto settings = sim::Current();
    sim::Journal::Record("app.CheckAndFixDependenciesAsync");
    // Shared with the callback below so that the task outlives this function; the continuation
    // gets a bare pointer, good only while that callback lives.
    auto task = std::make_shared<Task<DependencyStatus>>(
        sim::detail::MakeTask(settings.dependencyCheck, DependencyStatusFromName(settings.dependencyResult)));
    const bool missing = settings.dependencyTaskMissing;
    sim::detail::Deliver(sim::Op::DependencyCheck, settings.dependencyCheck.delivery, true,
                         [continuation, task, missing] {
                             sim::Journal::Record("app.CheckAndFixDependenciesAsync.answer");
                             continuation(missing ? nullptr : task.get());
                         });
}

}  // namespace firebase
