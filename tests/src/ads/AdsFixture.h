// A fresh World with the ads layer as the game authors it (settings, mediator template, dispatcher), a
// live analytics service, a data hub's records and a fresh stand-in ads SDK whose loads answer at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Base/MainThreadDispatcher.h"
#include "admob/Sim.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "analytics/FirebaseManager.h"
#include "appsflyer/AppsFlyer.h"
#include "data/DataManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "firebase/Analytics.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"

using Base::Ads::AdEvent;
using Base::Ads::AdMediation;
using Base::Ads::AdsManager;
using Base::Ads::AdType;

using Answer = std::pair<AdEvent, AdType>;

// Collects the answers of the requests it makes.
class AdCaller : public engine::Behaviour {
public:
    void OnAnswer(AdEvent e, AdType t) { answers.push_back({e, t}); }
    Base::Ads::AdResultCallback Callback() { return engine::Bind(this, &AdCaller::OnAnswer); }
    // In order of arrival, repeats kept. Tests compare the whole list, so an extra answer fails
    // them.
    std::vector<Answer> answers;
};

class AdsFixture : public engine::testing::TestWorld {
protected:
    // The simulators and the ads statics outlive a world, so they are reset before anything reads
    // them. Settings and templates are only registered here: no mediator exists until a test calls
    // manager() or something that needs one.
    void SetUp() override {
        admob::sim::Reset();
        firebase::sim::Reset();
        appsflyer::sim::Reset();
        AdsManager::ResetStatics();
        Base::FirebaseManager::ResetStatics();
        Script([](admob::sim::Settings& s) {
            for (auto& f : s.formats) {
                f.loadSeconds = 0.0f;
            }
            s.initSeconds = 0.0f;
            s.drawScreen = false;
            s.showSeconds = 0.0f;  // ads stay up until a test closes them
        });
        settings = std::make_shared<Base::Ads::AdsSettings>();
        // AdMob is the one network in the list, so requests take no other route until a test
        // changes it.
        settings->adsNetWork = {AdMediation::ADMOB};
        settings->useBanner = AdMediation::NONE;
        settings->ADMOB_Android.interUnitId = "unit/inter";
        settings->ADMOB_Android.rewaredUnitId = "unit/reward";
        settings->ADMOB_Android.rewardInterUnitId = "unit/reward-inter";
        settings->ADMOB_Android.bannerUnitId = "unit/banner";
        // The registry shares this object with the fixture, which is why tests can change settings
        // after SetUp and have the ads layer follow.
        world().resources().Register<Base::Ads::AdsSettings>(Base::Ads::AdsSettings::fileName, settings);
        // The builder runs when the template is instantiated, not now. It wires the three helpers
        // as children, and AdsManager reaches them through these pointers, so a new helper has to
        // be added here as well.
        world().resources().Register<engine::Template>(
            AdsManager::kResource,
            std::make_shared<engine::Template>(AdsManager::kResource, [](engine::SceneObject& root) {
                auto& m = root.AddComponent<AdsManager>();
                m.admob = &root.CreateChild("AdmobHelper").AddComponent<Base::Ads::AdmobHelper>();
                m.iron = &root.CreateChild("IronHelper").AddComponent<Base::Ads::IronHelper>();
                m.max = &root.CreateChild("MaxHelper").AddComponent<Base::Ads::MaxHelper>();
                m.isDebug = true;
            }));
        world().resources().Register<engine::Template>(
            Base::MainThreadDispatcher::kResource,
            std::make_shared<engine::Template>(
                Base::MainThreadDispatcher::kResource,
                [](engine::SceneObject& root) { root.AddComponent<Base::MainThreadDispatcher>(); }));
        Base::DataManager::GameConfig = std::make_shared<Base::GameConfig>();
        Base::DataManager::UserData = std::make_shared<Base::UserData>();
        // Past the first-level gate; with 0 even a forced interstitial is answered ShowNotTime.
        user().totalComplete = 5;
        // A frozen clock lets a test put the last ad exactly 15.0 or 4.99 seconds back and get the
        // same result on every run.
        engine::clock().Freeze(engine::DateTime::FromParts(2026, 6, 1, 12, 0, 0));
        Make("FirebaseManager").AddComponent<Base::FirebaseManager>();
        firebase::analytics::SetAnalyticsCollectionEnabled(true);
        // Written directly, so events are reported without waiting for the service's own start.
        Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialized;
        caller = &Make("Caller").AddComponent<AdCaller>();
    }
    void TearDown() override {
        Base::DataManager::GameConfig = nullptr;
        Base::DataManager::UserData = nullptr;
        // Leaves the simulator fresh, so that neither an ad still on screen nor the test's script
        // reaches the next test.
        admob::sim::Reset();
    }

public:
    // Edits a copy of the current settings and installs it, so changes add up: what one call sets
    // stays until another call sets it back or the simulator is reset.
    static void Script(const std::function<void(admob::sim::Settings&)>& change) {
        auto s = admob::sim::Current();
        change(s);
        admob::sim::Configure(s);
    }

    Base::UserData& user() { return *Base::DataManager::UserData; }
    Base::GameConfig& config() { return *Base::DataManager::GameConfig; }
    // Creates the mediator on first use. A test about its absence must therefore not call this,
    // admob() or InitAds() first.
    AdsManager& manager() {
        AdsManager::CheckInstance();
        return *AdsManager::Instance();
    }
    Base::Ads::AdmobHelper& admob() { return *manager().admob; }

    // Makes the mediator, runs its initialisation and lets the scheduled first loads answer.
    void InitAds() {
        manager();
        AdsManager::Instance()->StartRoutine(AdsManager::DOInit());
        // An ASSERT in a helper leaves only the helper; the calling test goes on after a failed
        // start.
        ASSERT_TRUE(RunUntil([] { return AdsManager::IsInit; }, 600));
        RunFrames(120);  // the formats' delayed first loads (0.5 s and 1 s)
    }

    void Interstitial(bool force = false) {
        AdsManager::ShowInterstitial(caller->Callback(), "dishes", "item", force);
    }
    void Reward() { AdsManager::ShowVideoReward(caller->Callback(), "DressingReward", "hat"); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : firebase::analytics::sim::Events()) {
            names.push_back(e.name);
        }
        return names;
    }
    int CountEvent(const std::string& name) const {
        int n = 0;
        for (const auto& e : EventNames()) {
            n += e == name;
        }
        return n;
    }
    // Counts loads requested, whether or not they were answered; "interstitial" looks up
    // admob.interstitial.Load.
    std::size_t Loads(const char* format) const {
        return firebase::sim::Journal::Count(std::string("admob.") + format + ".Load");
    }

    std::shared_ptr<Base::Ads::AdsSettings> settings;
    AdCaller* caller = nullptr;
};
