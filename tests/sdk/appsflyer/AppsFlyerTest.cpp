/*
 * Runs the AppsFlyer calls against a data folder on disk and checks what they leave in memory, in
 * the shared Firebase journal and in analytics.jsonl. The folder reaches the SDK through
 * firebase::sim::SetHost, so the host has to be set before the first call. Resetting the AppsFlyer
 * simulation plays the part of a new run, with the folder as what survives it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "appsflyer/AppsFlyer.h"
#include "firebase/Host.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"

namespace {

class AppsFlyerSdk : public ::testing::Test {
protected:
    void SetUp() override {
        firebase::sim::Reset();
        appsflyer::sim::Reset();
        // A random folder name keeps test processes that run side by side from reading each
        // other's install id or event lines.
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("house-af-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        firebase::sim::SetHost({{}, dir_, [](firebase::sim::LogLevel, std::string_view) {}});
    }
    void TearDown() override {
        // The host is cleared first, so that the SDK no longer points at the folder when it is
        // deleted.
        firebase::sim::SetHost({});
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(AppsFlyerSdk, InstallIdStaysTheSameAcrossRuns) {
    const auto id = appsflyer::GetAppsFlyerId();
    EXPECT_FALSE(id.empty());
    appsflyer::sim::Reset();  // a new run reads it back from the data folder
    EXPECT_EQ(appsflyer::GetAppsFlyerId(), id);
}

TEST_F(AppsFlyerSdk, UninstallTokenIsKeptButNeverJournaledOrWritten) {
    appsflyer::UpdateServerUninstallToken("secret-token");
    EXPECT_EQ(appsflyer::sim::UninstallToken(), "secret-token");
    for (const auto& e : firebase::sim::Journal::Entries()) {
        EXPECT_EQ(e.args.find("secret-token"), std::string::npos);
    }
    // This test sends no event, so the file must not exist at all, which is stricter than
    // searching it for the token.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "analytics.jsonl"));
}

TEST_F(AppsFlyerSdk, EventsAndAdRevenueGoToTheJsonLinesInOrder) {
    appsflyer::adrevenue::Start();
    EXPECT_TRUE(appsflyer::sim::AdRevenueStarted());
    appsflyer::SendEvent("ad_inter", {{"placement", "click_x"}, {"item", ""}});
    appsflyer::adrevenue::LogAdRevenue("admob", appsflyer::adrevenue::MediationNetwork::GoogleAdMob, 0.5,
                                       "USD", {{"af_revenue", "0.50000000"}});
    std::ifstream in(dir_ / "analytics.jsonl");
    std::string line;
    std::getline(in, line);
    // The ordered parser is needed for the key check below. The plain json type sorts its keys, so
    // "item" would come first however the line was written.
    auto first = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(first["sdk"], "appsflyer");
    EXPECT_EQ(first["values"].begin().key(), "placement");
    std::getline(in, line);
    auto second = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(second["mediationNetwork"], "GoogleAdMob");
    EXPECT_EQ(second["additional"]["af_revenue"], "0.50000000");
    // Ad revenue gets a line in the file but does not count as an event, so two lines stand
    // against one event.
    EXPECT_EQ(appsflyer::sim::Events().size(), 1u);
}

}  // namespace
