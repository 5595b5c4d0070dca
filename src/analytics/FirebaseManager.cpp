#include "analytics/FirebaseManager.h"

#include "engine/core/Log.h"

namespace Base {

engine::Ref<FirebaseManager> FirebaseManager::instance;

namespace {

// The calls need the live service; without it they are dropped with this warning.
bool Live(bool hasInstance) {
    if (!hasInstance) {
        engine::Log::Warning("[Firebase] NULL");
    }
    return hasInstance;
}

}  // namespace

void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::optional<AnalyticParams>& parameters) {
    (void)eventName;
    (void)parameters;
    if (!Live(HasInstance())) {
        return;
    }
}

void FirebaseManager::SetUser(const std::string& title, const std::optional<std::string>& property) {
    (void)title;
    (void)property;
    if (!Live(HasInstance())) {
        return;
    }
}

void FirebaseManager::LogLevelComplete(const std::string& levelName, const std::string& characterId) {
    (void)levelName;
    (void)characterId;
    if (!Live(HasInstance())) {
        return;
    }
}

}  // namespace Base
