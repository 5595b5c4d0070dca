// Connectivity, debug mode and the status report of FirebaseManager.
#include "analytics/FirebaseManager.h"
#include "analytics/FirebaseRemote.h"
#include "data/DebugMode.h"
#include "data/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/nrbf/Json.h"

namespace Base {

bool FirebaseManager::IsConnected() {
    const auto reach = engine::application().internetReachability;
    return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool FirebaseManager::DebugModeIsOn() {
    return engine::prefs().GetInt("DebugModeIsOn", 0) == 1;
}

void FirebaseManager::LogStatus() {
    std::string text = "------------------";
    text += "\nFirebase Status: " + std::string(ToString(Status()));
    text += "\nAnalytic Status: " + std::string(ToString(AnalyticStatus));
    text += "\nRemote Status: " + std::string(ToString(RemoteStatus));
    text += "\nMessage Status: " + std::string(ToString(MessageStatus));
    const GameConfig* config = FirebaseRemote::LiveConfig();
    // The record as the save file holds it, member by member.
    text +=
        "\n" + (config ? engine::nrbf::ToJson(engine::nrbf::ToGraph(std::make_shared<GameConfig>(*config)))
                       : std::string("null"));
    engine::Log::Info(text);
}

}  // namespace Base
