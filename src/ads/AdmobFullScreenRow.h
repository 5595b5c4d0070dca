// One full-screen format of the AdMob adapter as a constant row: its log and step names, unit rules and
// the adapter fields and steps it runs on. Interstitial, rewarded and rewarded interstitial each have one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobHelper.h"
#include "ads/AdsSettings.h"

namespace Base::Ads {

template <class Ad>
struct AdmobHelper::FullScreenRow {
    using Step = void (AdmobHelper::*)(std::any);

    // Log-line subject, load step and show routine names, the failure of an ad gone before its show, and
    // the show failure text when the error is hidden outside debug.
    const char* name;
    const char* loadStep;
    const char* showRoutine;
    const char* gone;
    const char* hiddenError;
    AdType type;
    admob::Format format;
    std::string AdUnitId::*setting;
    // Unit rules: warn when the setting lists several, warn on each switch, trim for the SDK, test rule.
    bool warnMulti;
    bool warnSwitch;
    bool trimUnit;
    bool iosTestOnMac;
    bool releaseStale;  // a stale ad is dropped at once rather than kept until the next load replaces it
    bool logLoaded;
    bool logShow;
    float reloadStep;  // the n-th retry waits step * (n + 1) seconds
    AdEvent notReadyOnline;
    AdEvent notReadyOffline;

    std::shared_ptr<Ad> AdmobHelper::*ad;
    std::string AdmobHelper::*unit;
    std::vector<std::string> AdmobHelper::*units;
    std::int32_t AdmobHelper::*unitIndex;
    bool AdmobHelper::*isInit;
    bool AdmobHelper::*loadOut;
    std::int32_t AdmobHelper::*reloadCount;
    std::int32_t AdmobHelper::*reloadMax;
    std::string AdmobHelper::*placement;
    std::string AdmobHelper::*item;
    AdEvent (AdmobHelper::*status)() const;
    void (AdmobHelper::*setStatus)(AdEvent);

    void (AdmobHelper::*init)();
    void (AdmobHelper::*load)();
    Step ready;
    Step loadFailed;
    Step showFailed;
    Step close;
    Step impression;  // null: no impression handler
    Step reward;      // null: the format shows without a reward
    engine::Routine (AdmobHelper::*beforeHandOver)(AdResultCallback);
};

}  // namespace Base::Ads
