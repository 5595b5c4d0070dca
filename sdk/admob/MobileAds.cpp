/*
 * Answers initialisation with a simulated adapter status and works out device measures from the
 * engine's screen. Initialize fixes the status and delivery thread when called, then answers
 * through a Runtime timer or a worker, while a shared count tracks the answers still owed.
 */
#include "admob/MobileAds.h"

#include <memory>

#include "admob/Runtime.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "firebase/SimDetail.h"

namespace admob {

std::string InitializationStatus::ToString() const {
    std::string notReady;
    for (const auto& [name, status] : adapters) {
        if (!status.ready) {
            notReady += (notReady.empty() ? "" : ", ") + name;
        }
    }
    return notReady.empty() ? "Ready" : "Not ready: " + notReady;
}

void MobileAds::Initialize(InitHandler onComplete) {
    detail::Record("admob.Initialize", "");
    const sim::Settings settings = detail::CurrentSettings();
    // The count goes up with no answer to lower it, so it stays raised until sim::Reset.
    if (settings.initNever) {
        detail::AddPendingInit(1);
        return;
    }
    InitializationStatus status;
    status.adapters["StandInAdapter"] =
        AdapterStatus{!settings.initNotReady, settings.initNotReady ? "Timeout" : "Ready", 10};
    // The count drops before the handler runs, so a handler that reads it no longer finds its own
    // call there.
    auto answer = [onComplete = std::move(onComplete), status] {
        detail::AddPendingInit(-1);
        if (onComplete) {
            onComplete(status);
        }
    };
    // Raised before anything is scheduled; a fast worker could otherwise lower it first and make
    // it briefly negative.
    detail::AddPendingInit(1);
    // Read once here, so a later RaiseEventsOnMainThread affects only later calls.
    const bool onMain = detail::RaiseOnMain();
    auto deliver = [answer, onMain] {
        if (onMain) {
            answer();
        } else {
            firebase::sim::detail::SpawnWorker(answer);
        }
    };
    if (engine::IsMainThread()) {
        detail::Runtime::Get("MobileAds.Initialize").After(settings.initSeconds, deliver);
    } else {
        // Called from a worker: no frame clock to wait on, answer from a worker now.
        firebase::sim::detail::SpawnWorker(answer);
    }
}

void MobileAds::DisableMediationInitialization() {
    detail::Record("admob.DisableMediationInitialization", "");
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    detail::Record("admob.SetiOSAppPauseOnBackground", pause ? "true" : "false");
}

// 160 dpi is the density at which one unit is one pixel: 480 dpi gives 3. The screen is read only
// on the main thread; elsewhere the scale is 1.
float MobileAds::GetDeviceScale() {
    if (engine::IsMainThread()) {
        return engine::screen().dpi / 160.0f;
    }
    return 1.0f;
}

int MobileAds::GetDeviceSafeWidth() {
    if (engine::IsMainThread()) {
        // A safe area 1080 pixels wide at 480 dpi gives 360; fractions are cut off.
        return static_cast<int>(engine::screen().safeArea.width / GetDeviceScale());
    }
    return 360;
}

// The views refer to string literals, so they stay valid for the whole run. Their common prefix is
// what the loads test for to bypass the fill rate.
std::string_view test_units::Of(Format format, bool ios) {
    switch (format) {
        case Format::Interstitial:
            return ios ? "standin-test-ios/interstitial" : "standin-test-android/interstitial";
        case Format::Rewarded:
            return ios ? "standin-test-ios/rewarded" : "standin-test-android/rewarded";
        case Format::RewardedInterstitial:
            return ios ? "standin-test-ios/rewarded-interstitial"
                       : "standin-test-android/rewarded-interstitial";
        case Format::AppOpen:
            return ios ? "standin-test-ios/app-open" : "standin-test-android/app-open";
        case Format::Banner:
            return ios ? "standin-test-ios/banner" : "standin-test-android/banner";
    }
    return "";
}

}  // namespace admob
