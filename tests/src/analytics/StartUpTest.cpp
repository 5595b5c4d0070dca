// The start-up scene's use: Init then Get against the live data hub's configuration record.
#include <fstream>

#include "FirebaseFixture.h"
#include "analytics/FirebaseRemote.h"
#include "data/DataManager.h"
#include "data/UserData.h"

namespace {

using namespace Base;

class StartUp : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        auto& hub = Make("DataManager").AddComponent<DataManager>();
        hub.stageDatas = std::make_shared<StageDatas>();
        hub.vehicleDatas = std::make_shared<VehicleDatas>();
        hub.wheelDatas = std::make_shared<WheelDatas>();
        hub.painDatas = std::make_shared<PaintDatas>();
        RunToEnd(Start(DataManager::DOLoad()));
        ASSERT_TRUE(DataManager::IsLoaded);
    }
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
    EXPECT_EQ(DataManager::GameConfig->timePlayToShowAd(), 30.0f);
    EXPECT_TRUE(log.Contains("\nRemote Status: Success\nMessage Status: Completed\n{"));
    EXPECT_TRUE(log.Contains("\"_timePlayToShowAd\""));
}

TEST_F(StartUp, FailedFetchLeavesTheRecordAlone) {
    Script([](firebase::sim::Settings& s) { s.fetchResult = firebase::sim::FetchResult::Error; });
    const float before = DataManager::GameConfig->timePlayToShowAd();
    InitAndGet();
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::UnkownError);
    EXPECT_EQ(DataManager::GameConfig->timePlayToShowAd(), before);
    EXPECT_FALSE(log.Contains("\nRemote Status:"));  // no read-back, no report
}

TEST_F(StartUp, PurchaseEventsCarryTheProfileTotals) {
    InitAndGet();
    DataManager::UserData->totalComplete = 4;
    FirebaseManager::LogIAP("remove_ads", IAPStatus::Success);
    const auto events = firebase::analytics::sim::Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "remove_ads_success");
    ASSERT_EQ(events.back().parameters.size(), 4u);
    EXPECT_EQ(events.back().parameters[0].name, "totalplay");
    EXPECT_EQ(events.back().parameters[1].value, firebase::analytics::Value(std::int64_t{4}));
}

}  // namespace
