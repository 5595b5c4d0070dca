// The analytics, remote-configuration and messaging service: a long-lived scene component whose
// whole interface is static. Without a live instance every call logs "[Firebase] NULL" and is dropped.
#pragma once

#include <optional>
#include <string>

#include "analytics/AnalyticValue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Base {

class FirebaseManager : public engine::Behaviour {
public:
    static void LogEvent(const std::string& eventName,
                         const std::optional<AnalyticParams>& parameters = std::nullopt);
    // Sends the user property title = property (its text form); the title is sent unchanged.
    static void SetUser(const std::string& title, const std::optional<std::string>& property);
    static void LogLevelComplete(const std::string& levelName, const std::string& characterId);

    static bool HasInstance() { return static_cast<bool>(instance); }

private:
    static engine::Ref<FirebaseManager> instance;
};

}  // namespace Base
