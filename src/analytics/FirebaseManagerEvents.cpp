// Analytics events and user properties of FirebaseManager.
#include <array>

#include "Base/ItemData.h"
#include "analytics/EventNormalization.h"
#include "analytics/FirebaseManager.h"
#include "appsflyer/AppsFlyer.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "firebase/Analytics.h"

namespace Base {

using engine::Log;
namespace fa = firebase::analytics;

// A live instance and initialised analytics, else the warning that says which is missing.
bool FirebaseManager::Ready() {
    // The instance is tested first because AnalyticStatus is static and can still read Initialized
    // when no manager is live.
    if (!instance) {
        Log::Warning("[Firebase] NULL");
        return false;
    }
    if (AnalyticStatus != FirebaseStatus::Initialized) {
        Log::Warning("[Firebase] AnalyticStatus: " + std::string(ToString(AnalyticStatus)));
        return false;
    }
    return true;
}

// Each gate returns before the SDK is touched. The whole body sits in the try block, so a
// std::exception thrown by the normalisation or the SDK is logged and does not reach the game code
// that sent the event.
void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::optional<AnalyticParams>& parameters) {
    try {
        if (!instance) {
            Log::Warning("[Firebase] NULL");
            return;
        }
        // The test of Ready() is repeated here so that the warning can name the event that was
        // dropped.
        if (AnalyticStatus != FirebaseStatus::Initialized) {
            Log::Warning("[Firebase] AnalyticStatus: " + std::string(ToString(AnalyticStatus)) + " " +
                         eventName);
            return;
        }
        if (eventName.empty()) {
            Log::Warning("eventName IsNullOrEmpty");
            return;
        }
        // Debug mode is asked last, so a missing instance, a status that is not ready or an empty
        // name still gives its warning while debugging.
        if (DebugModeIsOn()) {
            return;
        }
        const std::string name = NormalizeEventName(eventName);
        // Only an absent list takes the call without parameters; a list that is present but empty
        // still goes through NormalizeParameters.
        if (parameters) {
            const auto params = NormalizeParameters(*parameters);
            fa::LogEvent(name, params);
        } else {
            fa::LogEvent(name);
        }
        Log::Info("[Firebase] LogEvent: " + name);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// Unlike LogEvent, this neither normalises the title nor asks for debug mode, so user properties
// still go out while events are held back.
void FirebaseManager::SetUser(const std::string& title, const std::optional<std::string>& property) {
    try {
        if (!Ready()) {
            return;
        }
        // Absent and empty differ: nullopt stops here, while an empty string is passed on to the
        // SDK.
        if (!property) {
            // A missing value takes the same warning path as an analytics service that is not ready.
            Log::Warning("[Firebase] AnalyticStatus: " + std::string(ToString(AnalyticStatus)));
            return;
        }
        fa::SetUserProperty(title, *property);
        Log::Info("[Firebase] SetUser: " + title + " property: " + *property);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase] SetUser: ") + e.what());
    }
}

// Does nothing until the user data exists. The ids go out twice, as user properties and as one
// event; in debug mode only the properties are sent, since LogEvent drops the event.
void FirebaseManager::SetUserId() {
    if (!DataManager::UserData)
        return;
    const std::string userId = engine::application().deviceUniqueIdentifier();
    const std::string appsflyerId = appsflyer::GetAppsFlyerId();
    SetUser("user_id", userId);
    SetUser("appsflyer_id", appsflyerId);
    LogEvent("set_user_property", AnalyticParams{{"user_id", userId},
                                                 {"appsflyer_id", appsflyerId},
                                                 {"advertising_id", std::string()},
                                                 {"ironSource_id", std::string()}});
    Log::Info("SetUserId: user_id: " + userId + " appsflyer_id: " + appsflyerId +
              " advertising_id: " + " ironSource_id: ");
}

void FirebaseManager::LogItem(const std::string& eventName, const ItemData& item) {
    // The id is dereferenced only when set; otherwise a default AnalyticValue takes its place and
    // the list keeps its three entries.
    LogEvent(eventName, AnalyticParams{{"itemDd", item.id ? AnalyticValue(*item.id) : AnalyticValue()},
                                       {"isOwner", item.isOwner},
                                       {"isUnlocked", item.isUnlocked}});
}

void FirebaseManager::LogIAP(const std::string& productId, IAPStatus status) {
    // Read once into a local, so the null test and the four reads below use the same profile.
    const auto profile = DataManager::UserData;
    if (!profile) {
        return;
    }
    LogEvent(productId + "_" + std::string(ToString(status)),
             AnalyticParams{{"totalPlay", profile->totalPlay()},
                            {"totalComplete", profile->totalComplete},
                            {"totalSoftCurrency", profile->totalSoftCurrency()},
                            {"totalHardCurrency", profile->totalHardCurrency()}});
}

namespace {

// Makes no readiness check of its own, so callers must have passed Ready() first. Exceptions are
// logged here, which lets LogTutorial go on to its second event when the first one fails.
void SendStandard(const char* name, std::vector<fa::Parameter> params) {
    try {
        fa::LogEvent(name, params);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace

void FirebaseManager::LogLevelComplete(const std::string& levelName, const std::string& characterId) {
    if (Ready()) {
        SendStandard(fa::kEventLevelUp,
                     {{fa::kParameterCharacter, characterId}, {fa::kParameterLevel, levelName}});
    }
}

void FirebaseManager::LogLevelUp(std::int32_t level, const std::string& characterId) {
    if (Ready()) {
        SendStandard(fa::kEventLevelUp,
                     {{fa::kParameterCharacter, characterId}, {fa::kParameterLevel, std::int64_t{level}}});
    }
}

void FirebaseManager::LogLevelStart(std::int32_t index, const std::string& name) {
    if (Ready()) {
        SendStandard(fa::kEventLevelStart,
                     {{fa::kParameterLevel, std::int64_t{index}}, {fa::kParameterLevelName, name}});
    }
}

void FirebaseManager::LogLevelEnd(std::int32_t index, const std::string& name) {
    if (Ready()) {
        SendStandard(fa::kEventLevelEnd,
                     {{fa::kParameterLevel, std::int64_t{index}}, {fa::kParameterLevelName, name}});
    }
}

void FirebaseManager::LogEarnVirtualCurrency(std::int32_t value, const std::string& name) {
    if (Ready()) {
        SendStandard(fa::kEventEarnVirtualCurrency,
                     {{fa::kParameterValue, std::int64_t{value}}, {fa::kParameterVirtualCurrencyName, name}});
    }
}

void FirebaseManager::LogSpendVirtualCurrency(std::int32_t value, const std::string& name) {
    if (Ready()) {
        // The amount is not negated: spending 50 is sent as 50, and the event name alone gives the
        // direction.
        SendStandard(fa::kEventSpendVirtualCurrency,
                     {{fa::kParameterValue, std::int64_t{value}}, {fa::kParameterVirtualCurrencyName, name}});
    }
}

// One call can send two events. Step 0 of 5, not complete, sends the begin event and then
// tutotial_0_5; step 4 of 5, complete, sends the complete event and then tutotial_4_5. Step 0 with
// complete set sends no begin event.
void FirebaseManager::LogTutorial(std::int32_t step, bool complete, std::int32_t totalStep) {
    if (!Ready()) {
        return;
    }
    if (step == 0 && !complete) {
        SendStandard(fa::kEventTutorialBegin, {});
    }
    if (complete) {
        SendStandard(fa::kEventTutorialComplete, {});
    }
    // The temporary string lives until the end of this statement, so the pointer from c_str() is
    // valid for the whole call but must not be kept after it.
    SendStandard(("tutotial_" + std::to_string(step) + "_" + std::to_string(totalStep)).c_str(), {});
}

void FirebaseManager::LogATTrackingStatus() {
    (void)Ready();
}

}  // namespace Base
