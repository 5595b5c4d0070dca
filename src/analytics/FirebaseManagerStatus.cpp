// Connectivity, debug mode and the status report of FirebaseManager.
#include "analytics/FirebaseManager.h"
#include "analytics/FirebaseRemote.h"
#include "data/DebugMode.h"
#include "data/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nrbf/Json.h"

#include <string>
#include <string_view>
#include <utility>

namespace Base {

bool FirebaseManager::IsConnected() {
    const auto reach = engine::application().internetReachability;
    return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool FirebaseManager::DebugModeIsOn() {
    return DebugMode::IsOn();
}

void FirebaseManager::LogStatus() {
    // Appended piece by piece: g++ 12 at -O3 warns falsely on "literal" + string temporaries.
    std::string text = "------------------";
    const std::pair<const char*, std::string_view> lines[] = {
        {"\nFirebase Status: ", ToString(Status())},
        {"\nAnalytic Status: ", ToString(AnalyticStatus)},
        {"\nRemote Status: ", ToString(RemoteStatus)},
        {"\nMessage Status: ", ToString(MessageStatus)},
    };
    for (const auto& [label, value] : lines) {
        text.append(label).append(value);
    }
    const GameConfig* config = FirebaseRemote::LiveConfig();
    // The record as the save file holds it, member by member.
    text.append("\n");
    if (config) {
        text.append(engine::nrbf::ToJson(engine::nrbf::ToGraph(std::make_shared<GameConfig>(*config))));
    } else {
        text.append("null");
    }
    engine::Log::Info(text);
}

}  // namespace Base
