// The start-up scene's use: Init then Get against the live data hub's configuration record.
#include <fstream>

#include "FirebaseFixture.h"
#include "analytics/FirebaseRemote.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

using namespace Base;

// Puts a loaded DataManager beside the Firebase manager, because Init and Get take the live
// GameConfig and not one passed in.
class StartUp : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        auto& hub = Make("DataManager").AddComponent<DataManager>();
        // The hub gets empty data sets before DOLoad runs, so loading finds objects and not null
        // pointers.
        hub.stageDatas = std::make_shared<StageDatas>();
        hub.vehicleDatas = std::make_shared<VehicleDatas>();
        hub.wheelDatas = std::make_shared<WheelDatas>();
        hub.painDatas = std::make_shared<PaintDatas>();
        RunToEnd(Start(DataManager::DOLoad()));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // half-loaded hub.
        ASSERT_TRUE(DataManager::IsLoaded);
    }
    // Init has to finish before Get begins, since it sends the defaults and starts the services
    // that the fetch depends on.
    void InitAndGet() {
        RunToEnd(Start(FirebaseRemote::Init()));
        RunToEnd(Start(FirebaseRemote::Get()));
    }
};

TEST_F(StartUp, FetchedValuesLandInTheLiveRecord) {
    std::ofstream(dataPath() / "remote_config.json")
        << R"({"adInterOnComplete": false, "timePlayToShowAd": "30"})";
    InitAndGet();
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Success);
    EXPECT_FALSE(DataManager::GameConfig->adInterOnComplete());
    // The file holds "30" as quoted text, and it reaches the record as a float.
    EXPECT_EQ(DataManager::GameConfig->timePlayToShowAd(), 30.0f);
    // After a successful read-back the status report is logged with the record as JSON behind it;
    // the next check finds one of its raw field names.
    EXPECT_TRUE(log.Contains("\nRemote Status: Success\nMessage Status: Completed\n{"));
    EXPECT_TRUE(log.Contains("\"_timePlayToShowAd\""));
}

TEST_F(StartUp, FailedFetchLeavesTheRecordAlone) {
    // Must be set before InitAndGet, as the fetch takes its scripted result from here.
    Script([](firebase::sim::Settings& s) { s.fetchResult = firebase::sim::FetchResult::Error; });
    // Taken after loading and before the fetch, so the comparison does not depend on what the
    // default happens to be.
    const float before = DataManager::GameConfig->timePlayToShowAd();
    InitAndGet();
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::UnkownError);
    EXPECT_EQ(DataManager::GameConfig->timePlayToShowAd(), before);
    EXPECT_FALSE(log.Contains("\nRemote Status:"));  // no read-back, no report
}

TEST_F(StartUp, PurchaseEventsCarryTheProfileTotals) {
    InitAndGet();
    // Changed after start-up, so the event must read the total at the moment of the call.
    DataManager::UserData->totalComplete = 4;
    FirebaseManager::LogIAP("remove_ads", IAPStatus::Success);
    const auto events = firebase::analytics::sim::Events();
    ASSERT_FALSE(events.empty());
    // The name joins the product and the outcome: remove_ads and Success give remove_ads_success.
    EXPECT_EQ(events.back().name, "remove_ads_success");
    ASSERT_EQ(events.back().parameters.size(), 4u);
    EXPECT_EQ(events.back().parameters[0].name, "totalplay");
    EXPECT_EQ(events.back().parameters[1].value, firebase::analytics::Value(std::int64_t{4}));
}

// The user id is this installation's own: the same after a restart, different in another data folder.
TEST_F(StartUp, SetUserIdSendsTheInstallationsIds) {
    InitAndGet();
    FirebaseManager::SetUserId();
    // Held as a copy, because the world that supplied it is replaced further down.
    const std::string id = engine::application().deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    const auto props = firebase::analytics::sim::UserProperties();
    auto value = [&props](const std::string& title) {
        for (const auto& [name, v] : props)
            if (name == title)
                return v;
        return std::string("<none>");
    };
    EXPECT_EQ(value("user_id"), id);
    EXPECT_EQ(value("appsflyer_id"), appsflyer::GetAppsFlyerId());
    const auto events = firebase::analytics::sim::Events();
    ASSERT_FALSE(events.empty());
    // The ids go out twice, as user properties and as one event with four parameters.
    EXPECT_EQ(events.back().name, "set_user_property");
    ASSERT_EQ(events.back().parameters.size(), 4u);
    EXPECT_EQ(events.back().parameters[0].value, firebase::analytics::Value(id));
    EXPECT_EQ(events.back().parameters[3].name, "ironsource_id");
    EXPECT_TRUE(log.Contains("SetUserId: user_id: " + id + " appsflyer_id: "));

    engine::World& again = RestartWorld();
    EXPECT_EQ(again.application().deviceUniqueIdentifier(), id) << "kept in the data folder";
}

TEST(DeviceId, EachInstallationHasItsOwn) {
    // Two worlds alive together, each with an identifier of its own.
    engine::testing::ScopedWorld a, b;
    EXPECT_NE(a.world().application().deviceUniqueIdentifier(),
              b.world().application().deviceUniqueIdentifier());
}

}  // namespace
