// The AdMob adapter's interstitial: its steps run the full-screen pattern over its row.
#include "admob/FullScreenAd.h"
#include "ads/AdmobFullScreenLoad.h"
#include "ads/AdmobFullScreenShow.h"

namespace Base::Ads {

// The pointer is tested first, so this is false until an ad object exists.
bool AdmobHelper::InterIsReady() const {
    return interstitialAd && interstitialAd->CanShowAd();
}

void AdmobHelper::InterInit() {
    InitFormat(kInterRow);
}

void AdmobHelper::InterLoad() {
    LoadFormat(kInterRow);
}

// A successful load sets the reload count back to 0, so earlier failures do not carry over.
void AdmobHelper::InterOnReady(std::any) {
    StatusInter(AdEvent::LoadAvaiable);
    interReloadCount = 0;
}

// The AdMob report comes first, then the base class handles the same failure object;
// InterOnShowFailed keeps this order too.
void AdmobHelper::InterOnLoadFailed(std::any obj) {
    ReportFormatLoadFailure(kInterRow, obj);
    AdsAdapterBase::InterOnLoadFailed(obj);
}

void AdmobHelper::InterOnShowFailed(std::any obj) {
    LogFormatShowFailure(kInterRow, obj);
    AdsAdapterBase::InterOnShowFailed(obj);
}

void AdmobHelper::ShowInterstitial(AdResultCallback onSuccess, std::string placementName,
                                   std::string itemName) {
    ShowFormat(kInterRow, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

}  // namespace Base::Ads
