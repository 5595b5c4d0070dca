// The stand-in attribution SDK: install id, uninstall token, events and the ad-revenue module. Fire and
// forget.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace appsflyer {

using EventValues = std::vector<std::pair<std::string, std::string>>;  // insertion order is kept

// This install's id (kept in the data folder, so it stays the same across runs).
std::string GetAppsFlyerId();
void UpdateServerUninstallToken(std::string_view token);
void SendEvent(std::string_view name, const EventValues& values);

}  // namespace appsflyer

namespace appsflyer::adrevenue {

enum class MediationNetwork {
    GoogleAdMob,
    IronSource,
    ApplovinMax,
    Fyber,
    Appodeal,
    Admost,
    Topon,
    Tradplus,
    Yandex,
    ChartBoost,
    Unity,
    ToponPte,
    Custom,
    DirectMonetization
};

std::string_view ToString(MediationNetwork network);

void Start();
void LogAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                  std::string_view currency, const EventValues& additionalParameters);

}  // namespace appsflyer::adrevenue

namespace appsflyer::sim {

struct SentEvent {
    std::string name;
    EventValues values;
};

std::vector<SentEvent> Events();
// The last uninstall token handed over (kept in memory only).
std::string UninstallToken();
bool AdRevenueStarted();
void Reset();

}  // namespace appsflyer::sim
