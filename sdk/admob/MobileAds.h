// The stand-in ads SDK's start and device facts. Initialize answers every call; the answer comes on an SDK
// worker thread unless the caller asked for main-thread delivery (ad events always come on the main thread).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "admob/Types.h"

namespace admob {

struct AdapterStatus {
    bool ready = true;
    std::string description = "Ready";
    int latencyMillis = 0;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
    // "Ready" when every adapter is ready, else the names of those that are not.
    std::string ToString() const;
};

class MobileAds {
public:
    using InitHandler = std::function<void(const InitializationStatus&)>;

    // Answers once per call (later than asked when the simulation delays it, or never when it says so).
    static void Initialize(InitHandler onComplete);
    // Main thread: the initialisation answers of later calls come on the main thread.
    static void RaiseEventsOnMainThread(bool on);
    static void DisableMediationInitialization();
    static void SetiOSAppPauseOnBackground(bool pause);

    // Screen pixels per density-independent pixel, and the screen's width inside its safe area in
    // density-independent pixels.
    static float GetDeviceScale();
    static int GetDeviceSafeWidth();
};

// The published test units: a load with one of these always fills.
namespace test_units {
std::string_view Of(Format format, bool ios);
}

}  // namespace admob
