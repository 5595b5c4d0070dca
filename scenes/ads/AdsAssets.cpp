#include "scenes/ads/AdsAssets.h"

#include <memory>

#include "Base/MainThreadDispatcher.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "engine/core/Engine.h"

namespace scenes {
namespace {

using namespace Base::Ads;

// --- Authored values --------------------------------------------------------------------------------
// AdMob serves everything; the other networks stay listed out (their adapters are inert).
AdUnitId AdmobUnits(const char* platform) {
    const std::string p = platform;
    AdUnitId ids;
    ids.appId = "house-" + p + "-app";
    ids.bannerUnitId = "house-" + p + "/banner";
    ids.interUnitId = "house-" + p + "/interstitial";
    ids.rewaredUnitId = "house-" + p + "/rewarded";
    ids.appOpenUnitId = "house-" + p + "/app-open";
    ids.mrecUnitId = "house-" + p + "/mrec";
    ids.interOpenHighUnitId = "house-" + p + "/interstitial-open-high";
    ids.interOpenMediumUnitId = "house-" + p + "/interstitial-open-medium";
    ids.interOpenAllUnitId = "house-" + p + "/interstitial-open-all";
    ids.mrecOpenHighUnitId = "house-" + p + "/mrec-open-high";
    ids.mrecOpenMediumUnitId = "house-" + p + "/mrec-open-medium";
    ids.mrecOpenAllUnitId = "house-" + p + "/mrec-open-all";
    ids.rewardInterUnitId = "house-" + p + "/rewarded-interstitial";
    ids.mrecInterUnitId = "house-" + p + "/mrec-interstitial";
    return ids;
}

std::shared_ptr<AdsSettings> MakeSettings() {
    auto s = std::make_shared<AdsSettings>();
    s->adsNetWork = {AdMediation::ADMOB};
    s->useBanner = AdMediation::ADMOB;
    s->bannerPosition = BannerPos::BottomCenter;
    s->useMRec = AdMediation::ADMOB;
    s->showADMOB = true;
    s->ADMOB_Android = AdmobUnits("android");
    s->ADMOB_iOS = AdmobUnits("ios");
    s->urlPrivacyPolicyANDROID = "https://example.com/house/privacy";
    s->urlPrivacyPolicyIOS = "https://example.com/house/privacy";
    return s;
}

void BuildAdsManager(engine::SceneObject& root) {
    auto& admob = root.CreateChild("AdmobHelper").AddComponent<AdmobHelper>();
    auto& iron = root.CreateChild("IronHelper").AddComponent<IronHelper>();
    auto& max = root.CreateChild("MaxHelper").AddComponent<MaxHelper>();
    auto& manager = root.AddComponent<AdsManager>();
    manager.admob = &admob;
    manager.iron = &iron;
    manager.max = &max;
    manager.isDebug = false;
}

}  // namespace

void RegisterAds(engine::Resources& resources) {
    resources.Register<AdsSettings>(AdsSettings::fileName, MakeSettings());
    resources.Register<engine::Template>(
        AdsManager::kResource, std::make_shared<engine::Template>(AdsManager::kResource, &BuildAdsManager));
    resources.Register<engine::Template>(
        Base::MainThreadDispatcher::kResource,
        std::make_shared<engine::Template>(
            Base::MainThreadDispatcher::kResource,
            [](engine::SceneObject& root) { root.AddComponent<Base::MainThreadDispatcher>(); }));
}

}  // namespace scenes
