// The AdMob adapter's full-screen formats: interstitial, rewarded and rewarded interstitial run one pattern
// of initialise, load, ready, failure, show and hand-over; each format is a constant row of that pattern.
#include <exception>
#include <type_traits>
#include <utility>

#include "admob/FullScreenAd.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/BindWith.h"
#include "engine/core/Routine.h"

namespace Base::Ads {

// Describes one format as data: its texts, its rules and pointers to the AdmobHelper members that
// hold its state and run its steps. The shared templates reach everything through
// this->*row.member, so a difference between formats belongs in a row rather than in a branch.
// Load callbacks and show routines keep the row's address, so a row must outlive them; the three
// below have static storage.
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
    // The settings field with the unit id, or several ids joined by '|', which then become the
    // rotation list.
    std::string AdUnitId::*setting;
    // Unit rules: warn when the setting lists several, warn on each switch, trim for the SDK, test rule.
    bool warnMulti;
    // Takes effect only while the format has a rotation list.
    bool warnSwitch;
    bool trimUnit;
    bool iosTestOnMac;
    bool releaseStale;  // a stale ad is dropped at once rather than kept until the next load replaces it
    bool logLoaded;
    bool logShow;
    // A step of 5 with a retry counter of 0, 1 and 2 gives 5, 10 and 15 seconds.
    float reloadStep;  // the n-th retry waits step * (n + 1) seconds
    // The pair handed to Unavailable when a show finds no usable ad; the result becomes both the
    // status and the caller's answer.
    AdEvent notReadyOnline;
    AdEvent notReadyOffline;

    std::shared_ptr<Ad> AdmobHelper::*ad;
    std::string AdmobHelper::*unit;
    std::vector<std::string> AdmobHelper::*units;
    // Moves on by one after each reported load failure, so the next load can try another id of the
    // list.
    std::int32_t AdmobHelper::*unitIndex;
    bool AdmobHelper::*isInit;
    // True from the moment a load is handed to the SDK until its answer. It is kept apart from the
    // status because a show request without an ad overwrites LoadRequest while the load is still
    // running.
    bool AdmobHelper::*loadOut;
    std::int32_t AdmobHelper::*reloadCount;
    std::int32_t AdmobHelper::*reloadMax;
    std::string AdmobHelper::*placement;
    std::string AdmobHelper::*item;
    // Getter and setter may share one overloaded name; the pointer type declared here selects the
    // right one.
    AdEvent (AdmobHelper::*status)() const;
    void (AdmobHelper::*setStatus)(AdEvent);

    void (AdmobHelper::*init)();
    void (AdmobHelper::*load)();
    // The steps take std::any so that one signature serves an AdError, a reward or no data at all.
    Step ready;
    Step loadFailed;
    Step showFailed;
    Step close;
    Step impression;  // null: no impression handler
    Step reward;      // null: the format shows without a reward
    // Runs between the readiness check and the hand-over and is awaited, so it may take several
    // frames.
    engine::Routine (AdmobHelper::*beforeHandOver)(AdResultCallback);
};

// Success comes from the impression handler here, as this format has no reward. Designated
// initializers must keep the order in which the struct declares its members, and a member left out
// would be zero or null.
const AdmobHelper::FullScreenRow<admob::InterstitialAd> AdmobHelper::kInterRow{
    .name = "InterstitialAd",
    .loadStep = "InterLoad",
    .showRoutine = "InterShow",
    .gone = "The interstitial is gone.",
    .hiddenError = "",
    .type = AdType::Inter,
    .format = admob::Format::Interstitial,
    .setting = &AdUnitId::interUnitId,
    .warnMulti = true,
    .warnSwitch = false,
    .trimUnit = true,
    .iosTestOnMac = true,
    .releaseStale = true,
    .logLoaded = true,
    .logShow = true,
    .reloadStep = 5.0f,
    .notReadyOnline = AdEvent::LoadNotAvaiable,
    .notReadyOffline = AdEvent::LoadNoInternet,
    .ad = &AdmobHelper::interstitialAd,
    .unit = &AdmobHelper::adInterAdUnitId,
    .units = &AdmobHelper::adInterAdUnitIdList,
    .unitIndex = &AdmobHelper::adInterAdUnitIdIndex,
    .isInit = &AdmobHelper::IsInitInter,
    .loadOut = &AdmobHelper::interLoadOut_,
    .reloadCount = &AdmobHelper::interReloadCount,
    .reloadMax = &AdmobHelper::interReloadMax,
    .placement = &AdmobHelper::interPlacemenetName,
    .item = &AdmobHelper::interItemName,
    .status = &AdmobHelper::StatusInter,
    .setStatus = &AdmobHelper::StatusInter,
    .init = &AdmobHelper::InterInit,
    .load = &AdmobHelper::InterLoad,
    .ready = &AdmobHelper::InterOnReady,
    .loadFailed = &AdmobHelper::InterOnLoadFailed,
    .showFailed = &AdmobHelper::InterOnShowFailed,
    .close = &AdmobHelper::InterOnClose,
    .impression = &AdmobHelper::InterOnShowSuscess,
    .reward = nullptr,
    .beforeHandOver = &AdmobHelper::InterShow,
};

// Success comes from the earned reward, so no impression step is set. A show without an ad is
// answered with show events, where the other two rows use load events.
const AdmobHelper::FullScreenRow<admob::RewardedAd> AdmobHelper::kRewardRow{
    .name = "RewardedAd",
    .loadStep = "RewardLoad",
    .showRoutine = "RewardShow",
    .gone = "The rewarded ad is gone.",
    .hiddenError = "Unknown",
    .type = AdType::Reward,
    .format = admob::Format::Rewarded,
    .setting = &AdUnitId::rewaredUnitId,
    .warnMulti = true,
    .warnSwitch = true,
    .trimUnit = false,  // rewarded ids go to the SDK as stored
    .iosTestOnMac = false,
    .releaseStale = true,
    .logLoaded = true,
    .logShow = true,
    .reloadStep = 5.0f,
    .notReadyOnline = AdEvent::ShowNotAvailable,
    .notReadyOffline = AdEvent::ShowNoInternet,
    .ad = &AdmobHelper::rewardedAd,
    .unit = &AdmobHelper::adRewardUnitId,
    .units = &AdmobHelper::adRewardUnitIdList,
    .unitIndex = &AdmobHelper::adRewardUnitIdIndex,
    .isInit = &AdmobHelper::IsInitReward,
    .loadOut = &AdmobHelper::rewardLoadOut_,
    .reloadCount = &AdmobHelper::rewardReloadCount,
    .reloadMax = &AdmobHelper::rewardReloadMax,
    .placement = &AdmobHelper::rewardPlacementName,
    .item = &AdmobHelper::rewardItemName,
    .status = &AdmobHelper::StatusReward,
    .setStatus = &AdmobHelper::StatusReward,
    .init = &AdmobHelper::RewardInit,
    .load = &AdmobHelper::RewardLoad,
    .ready = &AdmobHelper::RewardOnReady,
    .loadFailed = &AdmobHelper::RewardOnLoadFailed,
    .showFailed = &AdmobHelper::RewardOnShowFailed,
    .close = &AdmobHelper::RewardOnClose,
    .impression = nullptr,
    .reward = &AdmobHelper::RewardOnShowSuscess,
    .beforeHandOver = &AdmobHelper::RewardShow,
};

// Retries are spaced three times wider than in the other rows: 15, 30 and 45 seconds for counters
// 0, 1 and 2.
const AdmobHelper::FullScreenRow<admob::RewardedInterstitialAd> AdmobHelper::kRewardInterRow{
    .name = "RewardedInterstitialAd",
    .loadStep = "RewardInterLoad",
    .showRoutine = "RewardInterShow",
    .gone = "The rewarded interstitial is gone.",
    .hiddenError = "Unknown",
    .type = AdType::InterReward,
    .format = admob::Format::RewardedInterstitial,
    .setting = &AdUnitId::rewardInterUnitId,
    .warnMulti = false,
    .warnSwitch = false,
    .trimUnit = true,
    .iosTestOnMac = false,
    .releaseStale = false,  // kept referenced until the next load replaces it
    .logLoaded = false,
    .logShow = false,
    .reloadStep = 15.0f,
    .notReadyOnline = AdEvent::LoadNotAvaiable,
    .notReadyOffline = AdEvent::LoadNoInternet,
    .ad = &AdmobHelper::rewardInterAd,
    .unit = &AdmobHelper::adRewardInterUnitId,
    .units = &AdmobHelper::adRewardInterUnitIdList,
    .unitIndex = &AdmobHelper::adRewardInterUnitIdIndex,
    .isInit = &AdmobHelper::IsInitRewardInter,
    .loadOut = &AdmobHelper::rewardInterLoadOut_,
    .reloadCount = &AdmobHelper::rewardInterReloadCount,
    .reloadMax = &AdmobHelper::rewardInterReloadMax,
    .placement = &AdmobHelper::rewardInterPlacementName,
    .item = &AdmobHelper::rewardInterItemName,
    .status = &AdmobHelper::RewardInterStatus,
    .setStatus = &AdmobHelper::RewardInterStatus,
    .init = &AdmobHelper::RewardInterInit,
    .load = &AdmobHelper::RewardInterLoad,
    .ready = &AdmobHelper::RewardInterOnReady,
    .loadFailed = &AdmobHelper::RewardInterOnLoadFailed,
    .showFailed = &AdmobHelper::RewardInterOnShowFailed,
    .close = &AdmobHelper::RewardInterOnClose,
    .impression = nullptr,
    .reward = &AdmobHelper::RewardInterOnReward,
    .beforeHandOver = &AdmobHelper::RewardInterShow,
};

namespace {

// Reads a unit field into the unit in use, or into a rotation list when it holds several ids.
void ReadUnits(const std::string& field, std::string& unit, std::vector<std::string>& list,
               const std::string& warning) {
    // For example, "a|b" fills the list with a and b and starts on a. A single id leaves the list
    // untouched, and LoadFormat takes an empty list to mean no rotation.
    if (!field.empty() && field.find('|') != std::string::npos) {
        list = SplitUnitIds(field);
        unit = list.front();
        if (!warning.empty()) {
            AdsManager::LogWarning(warning + " ---------- " + std::to_string(list.size()));
        }
    } else {
        unit = field;
    }
}

std::string ShowFailureMessage(const std::any& obj, const char* hidden) {
    // The pointer form of any_cast yields null for another type instead of throwing, so an
    // unexpected payload falls back to the hidden text.
    const admob::AdError* error = std::any_cast<admob::AdError>(&obj);
    return error && AdsManager::IsDebug() ? error->message : hidden;
}

// Hands a load to the SDK and marks it out until its answer clears `out`. A call that throws is logged and
// leaves the format as it was; true when the request went out.
template <class Call>
bool SendLoad(bool& out, Call&& call) {
    // Raised before the call, because an answer that comes during it clears the flag; raising it
    // afterwards would block later loads.
    out = true;
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        // No answer is expected after a throw, so the flag is lowered here; otherwise LoadFormat
        // would keep refusing.
        out = false;
        AdsManager::LogException(e);
        return false;
    }
}

}  // namespace

// --- The pattern -----------------------------------------------------------------------------------

template <class Ad>
void AdmobHelper::InitFormat(const FullScreenRow<Ad>& row) {
    // The settings are read at the first initialisation only; a repeated call goes straight to the
    // load.
    if (!(this->*row.isInit)) {
        ReadUnits(AdsManager::SettingsAds()->AdmobRecord().*row.setting, this->*row.unit, this->*row.units,
                  row.warnMulti ? TAG() + row.name + " UnitId MULTI" : std::string());
        this->*row.isInit = true;
    }
    (this->*row.load)();
}

template <class Ad>
void AdmobHelper::LoadFormat(const FullScreenRow<Ad>& row) {
    AdsManager::Log(TAG() + row.loadStep + " status: " + ToString((this->*row.status)()));
    // Both checks are needed: the status can move on while a request is out, and the flag still
    // stops a second request then.
    if ((this->*row.status)() == AdEvent::LoadRequest || this->*row.loadOut) {
        AdsManager::LogWarning(TAG() + row.name + " is loading --> return");
        return;
    }
    std::vector<std::string>& units = this->*row.units;
    if (row.warnSwitch && !units.empty()) {
        AdsManager::LogWarning(TAG() + row.name + " UnitId SWITCH ----------");
    }
    // The picked id stays local and goes to the SDK, while the unit field is refreshed from the
    // rotation list. Failure reports and paid events read the field. The list is indexed without a
    // check below, so the index must be within it once PickUnit returns.
    const std::string unit =
        PickUnit(units, this->*row.unitIndex, this->*row.unit, row.format, row.iosTestOnMac);
    if (!units.empty()) {
        this->*row.unit = units[static_cast<std::size_t>(this->*row.unitIndex)];
    }
    if (unit.empty()) {
        AdsManager::LogWarning(TAG() + row.name + " UnitId NULL or EMPTY --> return");
        return;
    }
    // Bound by reference, so that releasing a stale ad clears the member itself. An ad that can
    // still be shown ends the call through the ready step, without a new request.
    if (std::shared_ptr<Ad>& ad = this->*row.ad) {
        if (ad->CanShowAd()) {
            (this->*row.ready)({});
            return;
        }
        // A failure to destroy the old ad is logged and does not stop the new load.
        try {
            ad->Destroy();
        } catch (const std::exception& e) {
            AdsManager::LogException(e);
        }
        if (row.releaseStale) {
            ad = nullptr;
        }
    }
    // The answer can arrive after this function has returned, so the inner lambda copies a pointer
    // to the row. The outer lambda runs inside SendLoad, which lets it capture by reference.
    const FullScreenRow<Ad>* r = &row;
    const bool sent = SendLoad(this->*row.loadOut, [&] {
        Ad::Load(row.trimUnit ? TrimUnitId(unit) : unit, admob::AdRequest{},
                 engine::Bind<void(std::shared_ptr<Ad>, std::optional<admob::AdError>)>(
                     this, [this, r](auto loaded, auto error) { this->OnFormatLoaded(*r, loaded, error); }));
    });
    // If the answer came during the call, the flag is already down and the ready or failure step
    // has set the status. Writing LoadRequest over it would make later loads return early.
    if (sent && this->*row.loadOut) {
        (this->*row.setStatus)(AdEvent::LoadRequest);
    }
}

template <class Ad>
void AdmobHelper::OnFormatLoaded(const FullScreenRow<Ad>& row, std::shared_ptr<Ad> ad,
                                 std::optional<admob::AdError> error) {
    // Cleared before any step runs, so that a step may start a new load without being refused.
    this->*row.loadOut = false;
    // An answer with neither ad nor error gets a default AdError, because the failure report
    // ignores a payload of another type.
    if (!ad || error) {
        (this->*row.loadFailed)(error.value_or(admob::AdError{}));
        return;
    }
    // Stored before the ready step, so readiness checks made from there already see the new ad.
    this->*row.ad = std::move(ad);
    if (row.logLoaded) {
        AdsManager::Log(TAG() + row.name + " loaded " + (this->*row.ad)->GetResponseInfo().ToString());
    }
    (this->*row.ready)({});
}

template <class Ad>
void AdmobHelper::ReportFormatLoadFailure(const FullScreenRow<Ad>& row, const std::any& obj) {
    // Without an AdError nothing is reported and the unit index stays where it is.
    const admob::AdError* error = std::any_cast<admob::AdError>(&obj);
    if (!error) {
        return;
    }
    const std::int32_t count = this->*row.reloadCount;
    // The index moves only after the report, which therefore names the unit that failed. A counter
    // of 2 with a step of 5 reports a delay of 5 * 2 + 5 = 15 seconds.
    ReportLoadError(row.type, this->*row.placement, this->*row.item, this->*row.unit, *error,
                    row.reloadStep * static_cast<float>(count) + row.reloadStep, count, this->*row.reloadMax,
                    this->*row.unitIndex);
    (this->*row.unitIndex)++;
}

// Outside debug the SDK's message is replaced by the row's text: empty for interstitials,
// "Unknown" for both rewarded formats.
template <class Ad>
void AdmobHelper::LogFormatShowFailure(const FullScreenRow<Ad>& row, const std::any& obj) {
    AdsManager::LogError(TAG() + row.name + " show failed: " + ShowFailureMessage(obj, row.hiddenError));
}

template <class Ad>
void AdmobHelper::ShowFormat(const FullScreenRow<Ad>& row, AdResultCallback onSuccess,
                             std::string placementName, std::string itemName) {
    // Stored before a possible initialisation, so a load started there is reported under this
    // placement and item.
    this->*row.placement = std::move(placementName);
    this->*row.item = std::move(itemName);
    // The first show also starts the first load. The show routine does not wait for it: unless the
    // ad is ready at once, the caller gets the not-ready answer.
    if (!(this->*row.isInit)) {
        (this->*row.init)();
    }
    StartRoutine(row.showRoutine, ShowFormatRoutine(&row, std::move(onSuccess)));
}

// The callback is taken by value because the routine is suspended before the hand-over and needs
// its own copy.
template <class Ad>
engine::Routine AdmobHelper::ShowFormatRoutine(const FullScreenRow<Ad>* row, AdResultCallback onSuccess) {
    if ((this->*row->ad) && (this->*row->ad)->CanShowAd()) {
        if (row->logShow) {
            AdsManager::Log(TAG() + row->name + " show " + this->*row->placement);
        }
        // The ad can go away while this routine waits, which is why HandOverFormat looks it up
        // again.
        engine::Routine before = (this->*row->beforeHandOver)(onSuccess);
        co_await before;
        HandOverFormat(*row);
        co_return;
    }
    const AdEvent answer = Unavailable(row->notReadyOnline, row->notReadyOffline);
    (this->*row->setStatus)(answer);
    onSuccess(answer, row->type);
    // Gives the following load its full number of retries, even if earlier failures had used them
    // up.
    this->*row->reloadCount = 0;
    (this->*row->load)();  // a load still out is left to finish
}

template <class Ad>
void AdmobHelper::HandOverFormat(const FullScreenRow<Ad>& row) {
    Ad* ad = (this->*row.ad).get();
    // Goes through the same step as a show failure from the SDK. For the rewarded interstitial
    // that also lifts the pause set just before the hand-over.
    if (!ad) {
        (this->*row.showFailed)(admob::AdError{admob::kErrorNotReady, row.gone});
        return;
    }
    // Copied, because a later load can switch the unit field before the paid event arrives; the
    // revenue then still counts for the unit in use at the hand-over.
    const std::string unit = this->*row.unit;
    if (row.impression) {
        ad->OnAdImpressionRecorded = engine::BindWith<void()>(this, row.impression, std::any{});
    }
    ad->OnAdFullScreenContentFailed = engine::Bind(this, row.showFailed);
    // BindWith supplies an empty std::any, since this event has no data while the close step
    // expects an argument.
    ad->OnAdFullScreenContentClosed = engine::BindWith<void()>(this, row.close, std::any{});
    ad->OnAdPaid = [unit](const admob::AdValue& value) {
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, unit);
    };
    // Decided at compile time: with a plain if, each ad type would have to accept both forms of
    // Show.
    if constexpr (std::is_same_v<Ad, admob::InterstitialAd>) {
        ad->Show();
    } else {
        ad->Show(engine::Bind(this, row.reward));
    }
}

// --- Interstitial ----------------------------------------------------------------------------------

bool AdmobHelper::InterIsReady() const {
    // Holding an ad is not enough; the SDK must also still allow it to be shown.
    return interstitialAd && interstitialAd->CanShowAd();
}

void AdmobHelper::InterInit() {
    InitFormat(kInterRow);
}

void AdmobHelper::InterLoad() {
    LoadFormat(kInterRow);
}

void AdmobHelper::InterOnReady(std::any) {
    StatusInter(AdEvent::LoadAvaiable);
    // The next run of failures starts again from the shortest delay.
    interReloadCount = 0;
}

void AdmobHelper::InterOnLoadFailed(std::any obj) {
    // Reports before the base step runs, so the retry counter and unit index still describe the
    // attempt that failed.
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

// --- Rewarded --------------------------------------------------------------------------------------

bool AdmobHelper::RewardIsReady() const {
    return rewardedAd && rewardedAd->CanShowAd();
}

void AdmobHelper::RewardInit() {
    InitFormat(kRewardRow);
}

void AdmobHelper::RewardLoad() {
    LoadFormat(kRewardRow);
}

void AdmobHelper::RewardOnReady(std::any) {
    StatusReward(AdEvent::LoadAvaiable);
    // A successful load ends the retry series, as for interstitials.
    rewardReloadCount = 0;
}

void AdmobHelper::RewardOnLoadFailed(std::any obj) {
    ReportFormatLoadFailure(kRewardRow, obj);
    AdsAdapterBase::RewardOnLoadFailed(obj);
}

void AdmobHelper::RewardOnShowFailed(std::any obj) {
    LogFormatShowFailure(kRewardRow, obj);
    AdsAdapterBase::RewardOnShowFailed(obj);
}

void AdmobHelper::ShowVideoRewarded(AdResultCallback onSuccess, std::string placementName,
                                    std::string itemName) {
    ShowFormat(kRewardRow, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

// --- Rewarded interstitial: the adapter base does not carry it, so its outcome steps live here ----------

void AdmobHelper::RewardInterStatus(AdEvent e) {
    // An unchanged status is not reported again.
    if (e == rewardInterStatus) {
        return;
    }
    rewardInterStatus = e;
    AdsManager::SetStatus(AdType::InterReward, e, rewardInterPlacementName, rewardInterItemName, mediation,
                          "");
}

bool AdmobHelper::RewardInterIsReady() const {
    return rewardInterAd && rewardInterAd->CanShowAd();
}

void AdmobHelper::RewardInterInit() {
    InitFormat(kRewardInterRow);
}

void AdmobHelper::RewardInterLoad() {
    LoadFormat(kRewardInterRow);
}

void AdmobHelper::RewardInterOnReady(std::any) {
    // The retry counter is left as it is; a show request sets it back to 0, whether or not an ad
    // is ready.
    RewardInterStatus(AdEvent::LoadAvaiable);
}

void AdmobHelper::RewardInterOnLoadFailed(std::any obj) {
    // Must match the delay that ReportFormatLoadFailure computes from the row's step of 15, or the
    // log would name another wait than the one used. It is taken before the counter rises.
    const float delay = 15.0f * static_cast<float>(rewardInterReloadCount) + 15.0f;
    ReportFormatLoadFailure(kRewardInterRow, obj);
    RewardInterStatus(Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet));
    AdsManager::PauseApp(false);
    // Passes the status set just above, so the caller hears the same event that was recorded.
    AnswerOnce(onRewardInterShowSuccess, rewardInterStatus, AdType::InterReward);
    // With a maximum of 3, retries follow after 15, 30 and 45 seconds; then they stop until a show
    // request resets the counter.
    if (rewardInterReloadCount < rewardInterReloadMax) {
        rewardInterReloadCount++;
        Invoke("RewardInterLoad", delay, &AdmobHelper::RewardInterLoad);
    }
}

void AdmobHelper::RewardInterOnShowFailed(std::any obj) {
    LogFormatShowFailure(kRewardInterRow, obj);
    RewardInterStatus(AdEvent::ShowFailed);
    AdsManager::PauseApp(false);
    AnswerOnce(onRewardInterShowSuccess, AdEvent::ShowFailed, AdType::InterReward);
    // Comes last, so the failure is recorded and answered before the new load changes the status.
    RewardInterLoad();
}

void AdmobHelper::RewardInterOnClose(std::any) {
    AdsManager::PauseApp(false);
    // Must run before the status becomes Close: a reward earned during the ad leaves ShowSuccess
    // there, and the answer depends on it.
    AnswerOnce(onRewardInterShowSuccess,
               rewardInterStatus == AdEvent::ShowSuccess ? AdEvent::ShowSuccess : AdEvent::Close,
               AdType::InterReward);
    RewardInterStatus(AdEvent::Close);
    RewardInterLoad();
}

void AdmobHelper::RewardInterOnReward(std::any) {
    // RewardInterOnClose reads this status to tell a finished ad from one closed early.
    RewardInterStatus(AdEvent::ShowSuccess);
    AnswerOnce(onRewardInterShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
}

void AdmobHelper::ShowRewardedInterstitial(AdResultCallback onSuccess, std::string placementName,
                                           std::string itemName) {
    ShowFormat(kRewardInterRow, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

engine::Routine AdmobHelper::RewardInterShow(AdResultCallback onSuccess) {
    rewardInterReloadCount = 0;
    RewardInterStatus(AdEvent::Show);
    // Stored before the wait, so the outcome steps can reach the caller as soon as the ad is
    // handed over.
    onRewardInterShowSuccess = onSuccess;
    co_await engine::RealSeconds{0.5f};
    // The pause begins after the half second, right before the hand-over; the close and show
    // failure steps end it.
    AdsManager::PauseApp(true);
}

}  // namespace Base::Ads
