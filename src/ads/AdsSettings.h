// The ads settings asset ("AdsSettingsAsset"): the networks in use, banner and medium-rectangle routing,
// reload and ratio rules, and the per-platform unit ids.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdVocabulary.h"
#include "engine/core/Resources.h"

namespace Base::Ads {

struct AdUnitIdBase {
    std::string bannerUnitId;
    std::string interUnitId;
    std::string rewaredUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
};

// The AdMob record.
struct AdUnitId : AdUnitIdBase {
    std::string appId;
    std::string interOpenHighUnitId;
    std::string interOpenMediumUnitId;
    std::string interOpenAllUnitId;
    std::string mrecOpenHighUnitId;
    std::string mrecOpenMediumUnitId;
    std::string mrecOpenAllUnitId;
    std::string rewardInterUnitId;
    std::string mrecInterUnitId;
    std::vector<std::string> interUnitIds;
    std::vector<std::string> rewardUnitIds;
};

class AdsSettings : public engine::Asset {
public:
    static constexpr const char* resDir = "Resources";
    static constexpr const char* fileName = "AdsSettingsAsset";
    static constexpr const char* fileExtension = ".asset";

    AdMediation _flagsNetWork = AdMediation::NONE;
    std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
    std::string urlPrivacyPolicyANDROID;
    std::string urlPrivacyPolicyIOS;
    AdMediation useBanner = AdMediation::IRON;
    BannerPos bannerPosition = BannerPos::BottomCenter;
    bool fixBannerSmallSize = false;
    std::int32_t customSafeBannerArea = 50;
    AdMediation useMRec = AdMediation::ADMOB;
    std::int32_t autoReLoadMax = 3;
    float ratioInterPerReward = 5.0f;
    bool showIRON = false;
    std::string ironAndroidAppKey;
    std::string ironIOSAppKey;
    bool showMAX = false;
    std::string maxSdkKey;
    AdUnitIdBase MAX_Android;
    AdUnitIdBase MAX_iOS;
    bool showADMOB = false;
    bool useAdmobTestAdUnitId = false;
    AdUnitId ADMOB_Android;
    AdUnitId ADMOB_iOS;

    // The loaded asset (cached on first use); null when it is missing.
    static std::shared_ptr<AdsSettings> Instance();

    // The network combination, for the authoring tools.
    AdMediation flagsNetWork();
    void flagsNetWork(AdMediation value);

    // The iOS records on an iPhone or a macOS player, the Android ones elsewhere (read at each use).
    const AdUnitId& AdmobRecord() const;
    const AdUnitIdBase& MaxRecord() const;

    // Forgets the cached asset (a new World's resources are read again).
    static void ResetInstance();

private:
    static std::shared_ptr<AdsSettings> instance;
};

// True on the platforms whose unit ids come from the iOS records.
bool UsesIOSRecords();
// A unit-id field split at "|", empty pieces kept.
std::vector<std::string> SplitUnitIds(const std::string& field);
// Surrounding white space removed.
std::string TrimUnitId(const std::string& id);

}  // namespace Base::Ads
