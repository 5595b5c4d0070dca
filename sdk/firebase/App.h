// The SDK's start: checking (and fixing) what it depends on; the answer comes on an SDK worker thread.
#pragma once

#include <functional>
#include <string_view>

#include "firebase/Task.h"

namespace firebase {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);
// The status of a name; UnavailableOther for an unknown one.
DependencyStatus DependencyStatusFromName(std::string_view name);

// The continuation runs on a worker thread; its task pointer is null only when the SDK gave no task.
using DependencyContinuation = std::function<void(const Task<DependencyStatus>* task)>;

void CheckAndFixDependenciesAsync(DependencyContinuation continuation);

}  // namespace firebase
