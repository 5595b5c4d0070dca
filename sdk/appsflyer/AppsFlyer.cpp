/*
 * Records attribution calls in the shared journal and in memory, and writes events and ad revenue
 * as lines to the analytics file. Both the attribution and the ad-revenue part use one State
 * behind one mutex, and the sim functions return copies of what it holds. The SDK calls journal
 * before they touch that state. The install id is read back from disk: it is made on the first
 * request without a stored one, then reused.
 */
#include "appsflyer/AppsFlyer.h"

#include <array>
#include <chrono>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "firebase/Host.h"
#include "firebase/Journal.h"

namespace appsflyer {
namespace {

using firebase::sim::Journal;
using nlohmann::ordered_json;

struct State {
    std::mutex mutex;
    // Empty means not loaded yet; GetAppsFlyerId fills it from the file or with a new id.
    std::string id;
    std::string uninstallToken;
    bool adRevenueStarted = false;
    std::vector<sim::SentEvent> events;
};

State& S() {
    static State s;
    return s;
}

// A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 becomes
// {"a":"3","b":"2"}. The event list kept by SendEvent still holds all three pairs.
ordered_json ToJson(const EventValues& values) {
    ordered_json j = ordered_json::object();
    for (const auto& [k, v] : values) {
        j[k] = v;
    }
    return j;
}

// Both halves come from the clock: 10000000 ms would give "10000000-9".
std::string NewId() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return std::to_string(ms) + "-" + std::to_string(ms % 9999991);
}

}  // namespace

std::string GetAppsFlyerId() {
    Journal::Record("appsflyer.GetAppsFlyerId");
    // Held through the file work, so two threads asking first cannot each make an id.
    std::lock_guard lock(S().mutex);
    if (!S().id.empty()) {
        return S().id;
    }
    const auto folder = firebase::sim::DataFolder();
    const auto path = folder / "appsflyer_id";
    if (!folder.empty()) {
        std::ifstream in(path);
        // A missing file or an empty first line leaves the id empty, and the next step makes one.
        std::getline(in, S().id);
    }
    if (S().id.empty()) {
        S().id = NewId();
        if (!folder.empty()) {
            std::error_code ec;
            // This overload reports errors without throwing; if nothing can be written, the id
            // still holds in memory until Reset.
            std::filesystem::create_directories(folder, ec);
            std::ofstream(path) << S().id << '\n';
        }
    }
    return S().id;
}

void UpdateServerUninstallToken(std::string_view token) {
    // The token itself never goes into the journal or a file.
    Journal::Record("appsflyer.UpdateServerUninstallToken", ordered_json({{"length", token.size()}}).dump());
    std::lock_guard lock(S().mutex);
    S().uninstallToken = token;
}

void SendEvent(std::string_view name, const EventValues& values) {
    ordered_json args = {{"name", name}, {"values", ToJson(values)}};
    Journal::Record("appsflyer.SendEvent", args.dump());
    {
        std::lock_guard lock(S().mutex);
        S().events.push_back({std::string(name), values});
    }
    ordered_json line = {{"sdk", "appsflyer"}, {"kind", "event"}, {"name", name}, {"values", ToJson(values)}};
    firebase::sim::AppendAnalyticsLine(line.dump());
}

}  // namespace appsflyer

namespace appsflyer::adrevenue {

std::string_view ToString(MediationNetwork network) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "GoogleAdMob", "IronSource", "ApplovinMax", "Fyber", "Appodeal", "Admost", "Topon",
        "Tradplus",    "Yandex",     "ChartBoost",  "Unity", "ToponPte", "Custom", "DirectMonetization",
    };
    // The names stand in enumerator order, and at() throws std::out_of_range for a value past the
    // table.
    return kNames.at(static_cast<std::size_t>(network));
}

void Start() {
    Journal::Record("appsflyer.adrevenue.Start");
    std::lock_guard lock(S().mutex);
    S().adRevenueStarted = true;
}

void LogAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                  std::string_view currency, const EventValues& additionalParameters) {
    ordered_json args = {{"monetizationNetwork", monetizationNetwork},
                         {"mediationNetwork", ToString(mediationNetwork)},
                         {"revenue", revenue},
                         {"currency", currency},
                         {"additional", ToJson(additionalParameters)}};
    Journal::Record("appsflyer.adrevenue.LogAdRevenue", args.dump());
    ordered_json line = {{"sdk", "appsflyer"}, {"kind", "ad_revenue"}};
    // Adds the five arguments after sdk and kind, so the file line and the journal entry carry the
    // same values.
    line.update(args);
    firebase::sim::AppendAnalyticsLine(line.dump());
}

}  // namespace appsflyer::adrevenue

namespace appsflyer::sim {

std::vector<SentEvent> Events() {
    std::lock_guard lock(S().mutex);
    return S().events;
}

std::string UninstallToken() {
    std::lock_guard lock(S().mutex);
    return S().uninstallToken;
}

bool AdRevenueStarted() {
    std::lock_guard lock(S().mutex);
    return S().adRevenueStarted;
}

// The id file stays on disk, so with the same data folder the next GetAppsFlyerId reads the old id
// back.
void Reset() {
    std::lock_guard lock(S().mutex);
    S().id.clear();
    S().uninstallToken.clear();
    S().adRevenueStarted = false;
    S().events.clear();
}

}  // namespace appsflyer::sim
