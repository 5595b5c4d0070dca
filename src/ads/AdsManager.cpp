/*
 * Holds the static state of the ads service, finds or makes its single live object, starts the ad
 * networks and carries the debug switches. A scene object registers itself in OnCreate, and static
 * callers reach the adapters through that registration. Player, config and settings records are
 * fetched through getters on each use, so code here follows a record that is replaced while the
 * game runs. DOInit must run to its end before IsInit turns true. The getters and CheckInstance
 * also hook the reset to the current World, so state filled by one run does not reach the next.
 */
#include "ads/AdsManager.h"

#include <stdexcept>
#include <utility>

#include "Base/MainThreadDispatcher.h"
#include "ads/ATTHelper.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsSettings.h"
#include "ads/AdvertyHelper.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Base::Ads {

bool AdsManager::interToReward = false;
bool AdsManager::rewardToInter = false;
bool AdsManager::TestForceBackup = false;
std::vector<engine::Ref<AdsBannerArea>> AdsManager::AdsBannerAreaList;
std::int32_t AdsManager::TotalInterSuccess = 0;
std::int32_t AdsManager::TotalRewardSuccess = 0;
std::int32_t AdsManager::TotalSuccess = 0;
bool AdsManager::IsInit = false;
std::optional<engine::DateTime> AdsManager::lastTimeShowAd;
bool AdsManager::isTimeToShowAds = true;
bool AdsManager::isTimeToShowAdOpen = true;
engine::Event<AdType, AdEvent, std::string, std::string> AdsManager::OnStateChanged;
bool AdsManager::IsShowBannerRequest = true;
bool AdsManager::IsShowBannerRectangleRequest = false;
AdEvent AdsManager::LastAdEvent = AdEvent::None;
AdType AdsManager::LastAdType = AdType::Inter;
AdMediation AdsManager::LastMediation = AdMediation::NONE;
double AdsManager::revenue = 0.0;
std::string AdsManager::ad_network;
std::string AdsManager::ad_unit_name;
std::string AdsManager::ad_format;
std::string AdsManager::country;
double AdsManager::lifetime_revenue = 0.0;
std::string AdsManager::currency = "USD";
AnalyticParams AdsManager::firebaseParameter;
AdsManager::NetworkType AdsManager::networkType = AdsManager::NetworkType::IronSource;
engine::Ref<AdsManager> AdsManager::instance;
std::shared_ptr<AdsSettings> AdsManager::settingsAds;

namespace {

// A function-local static is built on first use, so the placeholder does not depend on the
// initialisation order of other globals.
std::shared_ptr<Base::UserData>& PlaceholderUser() {
    static std::shared_ptr<Base::UserData> user;
    return user;
}

std::shared_ptr<Base::GameConfig>& PlaceholderConfig() {
    static std::shared_ptr<Base::GameConfig> config;
    return config;
}

void LogAutoLoad() {
    AdsManager::Log("AdmobHelper Init DONE --> AUTO LOAD");
}

void LogNoAutoLoad() {
    AdsManager::Log("AdmobHelper Init DONE but DON NOT AUTO LOAD");
}

// The statics belong to one run of the game: a World's end starts the next one fresh.
void ResetWithWorld() {
    // Remembers the World that already has the callback, since this function is called from many
    // places and one reset per World is enough. The callback clears it, so a later World is
    // registered again even if it is allocated at the same address.
    static engine::World* registered = nullptr;
    engine::World* w = engine::World::currentOrNull();
    if (w && w != registered) {
        registered = w;
        w->AddTeardownCallback([] {
            registered = nullptr;
            AdsManager::ResetStatics();
        });
    }
}

}  // namespace

// Repeats the initial value of each static defined above; a new static has to be added here too,
// or its value leaks into the next World. Dropping instance only forgets the object and does not
// destroy it.
void AdsManager::ResetStatics() {
    interToReward = false;
    rewardToInter = false;
    TestForceBackup = false;
    AdsBannerAreaList.clear();
    TotalInterSuccess = TotalRewardSuccess = TotalSuccess = 0;
    IsInit = false;
    lastTimeShowAd.reset();
    isTimeToShowAds = isTimeToShowAdOpen = true;
    OnStateChanged.Clear();
    IsShowBannerRequest = true;
    IsShowBannerRectangleRequest = false;
    LastAdEvent = AdEvent::None;
    LastAdType = AdType::Inter;
    LastMediation = AdMediation::NONE;
    revenue = 0.0;
    ad_network.clear();
    ad_unit_name.clear();
    ad_format.clear();
    country.clear();
    lifetime_revenue = 0.0;
    currency = "USD";
    firebaseParameter.clear();
    networkType = NetworkType::IronSource;
    instance = nullptr;
    settingsAds = nullptr;
    PlaceholderUser() = nullptr;
    PlaceholderConfig() = nullptr;
    AdsSettings::ResetInstance();
    ATTHelper::isAppsFlyerAdRevenueStarted = false;
}

// The live record wins as soon as DataManager has one. Until then callers share one default-built
// record, so a flag set on it is seen by later calls, but nothing here copies it to the live
// record afterwards.
std::shared_ptr<Base::UserData> AdsManager::UserData() {
    if (DataManager::UserData) {
        return DataManager::UserData;
    }
    ResetWithWorld();
    if (!PlaceholderUser()) {
        PlaceholderUser() = std::make_shared<Base::UserData>();
    }
    return PlaceholderUser();
}

std::shared_ptr<Base::GameConfig> AdsManager::GameConfig() {
    if (DataManager::GameConfig) {
        return DataManager::GameConfig;
    }
    ResetWithWorld();
    if (!PlaceholderConfig()) {
        auto config = std::make_shared<Base::GameConfig>();
        // These values apply only while DataManager has no config. ShowAdOpen, for instance, reads
        // the wait of 5 and passes 3 * 5 = 15 to the loading notice.
        config->timePlayToShowAd(15.0f);
        config->timePlayToShowAdReduce(0.0f);
        config->timeToWaitOpenAd(5.0f);
        config->timePlayToShowOpenAd(15.0f);
        PlaceholderConfig() = std::move(config);
    }
    return PlaceholderConfig();
}

// Loads on first use and keeps the result. A failed load is not remembered: the call throws, and
// the next one tries the resource again.
std::shared_ptr<AdsSettings> AdsManager::SettingsAds() {
    if (!settingsAds) {
        ResetWithWorld();
        settingsAds = engine::Resources::Load<AdsSettings>(AdsSettings::fileName);
    }
    if (!settingsAds) {
        throw std::runtime_error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
    }
    return settingsAds;
}

// Replaces the cached settings; passing null makes the next read load the resource again.
void AdsManager::SettingsAds(std::shared_ptr<AdsSettings> settings) {
    ResetWithWorld();
    settingsAds = std::move(settings);
}

// Returns a copy, which lets DOInit walk the list across its waits even if the settings are
// replaced meanwhile.
std::vector<AdMediation> AdsManager::AdsNetwork() {
    return SettingsAds()->adsNetWork;
}

// The first entry of the list is the main network. An empty list gives NONE, which DOInit reports
// as not supported.
AdMediation AdsManager::DefaultMediation() {
    const auto& list = SettingsAds()->adsNetWork;
    return list.empty() ? AdMediation::NONE : list.front();
}

// The new object is not assigned here: its own OnCreate sets instance while Instantiate runs. The
// second test therefore catches both a missing resource and a template that did not register a
// service.
void AdsManager::CheckInstance() {
    if (!instance) {
        ResetWithWorld();
        if (auto made = engine::Resources::Load<engine::Template>(kResource)) {
            engine::Instantiate(made);
        }
    }
    if (!instance) {
        throw std::runtime_error(
            "AdsManager object not found. Please add the AdsManager object template from the base library's "
            "resources to the scene");
    }
}

// The first object to arrive becomes the service and survives scene changes. A later one destroys
// its own scene object and leaves instance as it was, so a scene that also contains the template
// does no harm to the running service.
void AdsManager::OnCreate() {
    try {
        if (instance) {
            LogWarning("[AdsManager] Destroy" + instance->sceneObject().name());
            engine::Destroy(sceneObject());
            return;
        }
        ResetWithWorld();
        instance = this;
        engine::DontDestroyOnLoad(sceneObject());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AdsManager] Exception: ") + e.what());
    }
}

void AdsManager::OnStart() {
    // A duplicate waiting for its destruction must not subscribe; only the registered object
    // listens.
    if (instance.get() != this) {
        return;
    }
    UserDataBase::OnVIPChanged.Add(engine::Bind(this, &AdsManager::UserData_OnVIPChanged));
    UserDataBase::OnRemovedAdsChanged.Add(engine::Bind(this, &AdsManager::UserData_OnRemovedAdsChanged));
    // Lets OnDestroy remove handlers only from an object that added them, so a duplicate skips the
    // removal.
    subscribed_ = true;
}

void AdsManager::OnDestroy() {
    if (subscribed_) {
        UserDataBase::OnVIPChanged.Remove(engine::Bind(this, &AdsManager::UserData_OnVIPChanged));
        UserDataBase::OnRemovedAdsChanged.Remove(
            engine::Bind(this, &AdsManager::UserData_OnRemovedAdsChanged));
    }
}

// The new value is ignored because UpdateBannerArea reads the player's state itself after its
// first wait. It runs as a routine since it has to wait between steps.
void AdsManager::UserData_OnVIPChanged(bool) {
    Log("UserData_OnVIPChanged");
    StartRoutine(UpdateBannerArea());
}

void AdsManager::UserData_OnRemovedAdsChanged(bool) {
    Log("OnRemovedAdsChanged");
    StartRoutine(UpdateBannerArea());
}

// Runs the ATT check, then the networks, then the banner layout, and marks completion last, so
// OnPause cannot start an app-open ad halfway through. With the list MAX, ADMOB and adUseBackup
// off, only MAX is started; with it on, MAX and then ADMOB are, each followed by a quarter-second
// pause.
engine::Routine AdsManager::DOInit() {
    CheckInstance();
    if (IsInit) {
        co_return;
    }
    co_await engine::EndOfFrame{};
    co_await ATTHelper::DOCheckATT();
    if (!GameConfig()->adUseBackup) {
        const AdMediation m = DefaultMediation();
        Log("[AdsManager] Init " + ToString(m));
        if (m == AdMediation::ADMOB) {
            co_await instance->admob->DOInit(AdmobHelper::InitDone(&LogAutoLoad), true, false);
            co_await engine::Seconds{0.25f};
        } else if (m == AdMediation::IRON) {
            instance->iron->Init(false);
            co_await engine::Seconds{0.25f};
        } else if (m == AdMediation::MAX) {
            instance->max->Init(false);
            co_await engine::Seconds{0.25f};
        } else {
            LogError("[AdsManager] Init " + ToString(m) + " NOT SUPPORT");
        }
    } else {
        // With backup on, AdMob receives TestForceBackup where the single-network branch passes
        // true, and its callback logs that it does not load by itself.
        const std::vector<AdMediation> networks = AdsNetwork();
        for (std::size_t i = 0; i < networks.size(); ++i) {
            const AdMediation m = networks[i];
            Log("[AdsManager] Init " + ToString(m));
            if (m == AdMediation::ADMOB) {
                co_await instance->admob->DOInit(AdmobHelper::InitDone(&LogNoAutoLoad), TestForceBackup,
                                                 false);
            } else if (m == AdMediation::IRON) {
                instance->iron->Init(false);
            } else if (m == AdMediation::MAX) {
                instance->max->Init(false);
            } else {
                LogError("[AdsManager] Init " + ToString(m) + " NOT SUPPORT");
                // An unsupported entry is logged and skipped without the pause, and the remaining
                // networks still get their turn.
                continue;
            }
            co_await engine::Seconds{0.25f};
        }
    }
    co_await AdvertyHelper::DOInit();
    co_await UpdateBannerArea();
    IsInit = true;
}

bool AdsManager::IsNotShowAds() {
    const auto user = UserData();
    return user && (user->isVIP() || user->isRemovedAds());
}

// The checks run left to right, so a missing service or adapter gives false instead of a null
// access.
bool AdsManager::RewardIsReady() {
    return instance && instance->admob && instance->admob->RewardIsReady();
}

bool AdsManager::IsConnected() {
    const auto reach = engine::application().internetReachability;
    return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// The change is queued, so it has not necessarily happened when this returns. The try block covers
// the queuing only; the queued function runs later, outside it.
void AdsManager::PauseApp(bool pause) {
    try {
        MainThreadDispatcher::Enqueue(std::function<void()>([pause] {
            if (pause) {
                engine::SetAudioPaused(true);
                engine::time().scale = 0.0f;
            } else {
                // Resuming undoes the steps in reverse order. The scale becomes 1 whatever it was
                // before: a game slowed to 0.5 comes back at full speed.
                engine::time().scale = 1.0f;
                engine::SetAudioPaused(false);
            }
        }));
    } catch (const std::exception& e) {
        LogException(e);
    }
}

// Without a service this is false, so Log and LogWarning stay silent until an object with isDebug
// set exists.
bool AdsManager::IsDebug() {
    return instance && instance->isDebug;
}

// The flag lives on the object, so a call made before the service exists has no effect.
void AdsManager::IsDebug(bool on) {
    if (instance) {
        instance->isDebug = on;
    }
}

void AdsManager::Log(const std::string& text) {
    if (IsDebug()) {
        engine::Log::Info(text);
    }
}

void AdsManager::LogWarning(const std::string& text) {
    if (IsDebug()) {
        engine::Log::Warning(text);
    }
}

// Errors and exceptions are written even with isDebug off, unlike the two levels above.
void AdsManager::LogError(const std::string& text) {
    engine::Log::Error(text);
}

void AdsManager::LogException(const std::exception& e) {
    engine::Log::Exception(e, "[AdsManager] ");
}

// Maps a switch name to the state it controls; an unknown name is ignored, and the two test names
// start a request whatever isOn says. Config and player switches go to the record the getter
// returns at that moment, which may still be the placeholder.
void AdsManager::TriggerEvent(const std::string& eventName, bool isOn) {
    if (!instance) {
        return;
    }
    if (eventName == TestForceBackupName) {
        TestForceBackup = isOn;
    } else if (eventName == AdUseTestName) {
        SettingsAds()->useAdmobTestAdUnitId = isOn;
    } else if (eventName == AdUseBackupName) {
        GameConfig()->adUseBackup = isOn;
    } else if (eventName == AdUseBackupBannerInterName) {
        GameConfig()->adUseBackupBannerInter = isOn;
    } else if (eventName == AdUseBackupRewardInterName) {
        GameConfig()->adUseBackupRewardInter = isOn;
    } else if (eventName == IsRemoveAdsName) {
        UserData()->isRemovedAds(isOn);
    } else if (eventName == TestInterstitialName) {
        instance->TestInterstitial();
    } else if (eventName == TestVideoRewardName) {
        instance->TestVideoReward();
    }
}

namespace {

void LogTestInterstitial(AdEvent e, AdType) {
    AdsManager::LogWarning("Test Interstitial: " + ToString(e));
}

void LogTestVideoReward(AdEvent e, AdType) {
    AdsManager::LogWarning("Test VideoReward: " + ToString(e));
}

}  // namespace

// Moves the last ad 180 seconds back, drops the starting level to 0 and passes forceToShow. The
// time and the level are not put back afterwards, so later requests see them too.
void AdsManager::TestInterstitial() {
    lastTimeShowAd = engine::clock().Now().AddSeconds(-180.0);
    GameConfig()->adShowFromLevel(0);
    ShowInterstitial(&LogTestInterstitial, "default", "default", true);
}

// Moves the last ad 60 seconds back and leaves the config alone; the rewarded request has no force
// argument.
void AdsManager::TestVideoReward() {
    lastTimeShowAd = engine::clock().Now().AddSeconds(-60.0);
    ShowVideoReward(&LogTestVideoReward, "default", "default");
}

}  // namespace Base::Ads
