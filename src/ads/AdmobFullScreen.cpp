// The AdMob adapter's full-screen formats: interstitial, rewarded and rewarded interstitial share one
// pattern of initialise, load, ready, show, failure, close and success; each differs in a few rows.
#include <exception>
#include <utility>

#include "admob/FullScreenAd.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Base::Ads {
namespace {

// Reads a unit field into the unit in use, or into a rotation list when it holds several ids.
void ReadUnits(const std::string& field, std::string& unit, std::vector<std::string>& list,
               const std::string& tag, const char* multiWarning) {
    if (!field.empty() && field.find('|') != std::string::npos) {
        list = SplitUnitIds(field);
        unit = list.front();
        if (multiWarning) {
            AdsManager::LogWarning(tag + multiWarning + " ---------- " + std::to_string(list.size()));
        }
    } else {
        unit = field;
    }
}

const admob::AdError* ErrorIn(const std::any& obj) {
    return std::any_cast<admob::AdError>(&obj);
}

std::string ShowFailureMessage(const std::any& obj, const char* hidden) {
    const admob::AdError* error = ErrorIn(obj);
    return error && AdsManager::IsDebug() ? error->message : hidden;
}

// Hands a load to the SDK and marks it out until its answer clears `out`. A call that throws is logged and
// leaves the format as it was; true when the request went out.
template <class Call>
bool SendLoad(bool& out, Call&& call) {
    out = true;
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        out = false;
        AdsManager::LogException(e);
        return false;
    }
}

}  // namespace

// --- Interstitial ----------------------------------------------------------------------------------

bool AdmobHelper::InterIsReady() const {
    return interstitialAd && interstitialAd->CanShowAd();
}

void AdmobHelper::InterInit() {
    if (!IsInitInter) {
        ReadUnits(AdsManager::SettingsAds()->AdmobRecord().interUnitId, adInterAdUnitId, adInterAdUnitIdList,
                  TAG(), "InterstitialAd UnitId MULTI");
        IsInitInter = true;
    }
    InterLoad();
}

void AdmobHelper::InterLoad() {
    AdsManager::Log(TAG() + "InterLoad status: " + ToString(interStatus));
    if (interStatus == AdEvent::LoadRequest || interLoadOut_) {
        AdsManager::LogWarning(TAG() + "InterstitialAd is loading --> return");
        return;
    }
    const std::string unit = PickUnit(adInterAdUnitIdList, adInterAdUnitIdIndex, adInterAdUnitId,
                                      admob::Format::Interstitial, true);
    if (!adInterAdUnitIdList.empty()) {
        adInterAdUnitId = adInterAdUnitIdList[static_cast<std::size_t>(adInterAdUnitIdIndex)];
    }
    if (unit.empty()) {
        AdsManager::LogWarning(TAG() + "InterstitialAd UnitId NULL or EMPTY --> return");
        return;
    }
    if (interstitialAd) {
        if (interstitialAd->CanShowAd()) {
            InterOnReady();
            return;
        }
        try {
            interstitialAd->Destroy();
        } catch (const std::exception& e) {
            AdsManager::LogException(e);
        }
        interstitialAd = nullptr;
    }
    engine::Ref<AdmobHelper> self(this);
    const bool sent = SendLoad(interLoadOut_, [&] {
        admob::InterstitialAd::Load(TrimUnitId(unit), admob::AdRequest{}, [self](auto ad, auto error) {
            if (!self) {
                return;
            }
            self->interLoadOut_ = false;
            if (!ad || error) {
                self->InterOnLoadFailed(error.value_or(admob::AdError{}));
                return;
            }
            self->interstitialAd = std::move(ad);
            AdsManager::Log(self->TAG() + "InterstitialAd loaded " +
                            self->interstitialAd->GetResponseInfo().ToString());
            self->InterOnReady();
        });
    });
    if (sent && interLoadOut_) {
        StatusInter(AdEvent::LoadRequest);
    }
}

void AdmobHelper::InterOnReady(std::any) {
    StatusInter(AdEvent::LoadAvaiable);
    interReloadCount = 0;
}

void AdmobHelper::InterOnLoadFailed(std::any obj) {
    if (const admob::AdError* error = ErrorIn(obj)) {
        ReportLoadError(AdType::Inter, interPlacemenetName, interItemName, adInterAdUnitId, *error,
                        5.0f * static_cast<float>(interReloadCount) + 5.0f, interReloadCount, interReloadMax,
                        adInterAdUnitIdIndex);
        adInterAdUnitIdIndex++;
    }
    AdsAdapterBase::InterOnLoadFailed(obj);
}

void AdmobHelper::InterOnShowFailed(std::any obj) {
    AdsManager::LogError(TAG() + "InterstitialAd show failed: " + ShowFailureMessage(obj, ""));
    AdsAdapterBase::InterOnShowFailed(obj);
}

void AdmobHelper::ShowInterstitial(AdResultCallback onSuccess, std::string placementName,
                                   std::string itemName) {
    interPlacemenetName = std::move(placementName);
    interItemName = std::move(itemName);
    if (!IsInitInter) {
        InterInit();
    }
    StartRoutine("InterShow", InterShowRoutine(std::move(onSuccess)));
}

engine::Routine AdmobHelper::InterShowRoutine(AdResultCallback onSuccess) {
    if (InterIsReady()) {
        AdsManager::Log(TAG() + "InterstitialAd show " + interPlacemenetName);
        co_await InterShow(onSuccess);
        HandOverInter();
        co_return;
    }
    const AdEvent answer = Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet);
    StatusInter(answer);
    onSuccess(answer, AdType::Inter);
    interReloadCount = 0;
    InterLoad();  // a load still out is left to finish
}

void AdmobHelper::HandOverInter() {
    if (!interstitialAd) {
        InterOnShowFailed(admob::AdError{admob::kErrorNotReady, "The interstitial is gone."});
        return;
    }
    engine::Ref<AdmobHelper> self(this);
    const std::string unit = adInterAdUnitId;
    interstitialAd->OnAdImpressionRecorded = [self] {
        if (self) {
            self->InterOnShowSuscess();
        }
    };
    interstitialAd->OnAdFullScreenContentFailed = [self](const admob::AdError& error) {
        if (self) {
            self->InterOnShowFailed(error);
        }
    };
    interstitialAd->OnAdFullScreenContentClosed = [self] {
        if (self) {
            self->InterOnClose();
        }
    };
    interstitialAd->OnAdPaid = [unit](const admob::AdValue& value) {
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, unit);
    };
    interstitialAd->Show();
}

// --- Rewarded --------------------------------------------------------------------------------------

bool AdmobHelper::RewardIsReady() const {
    return rewardedAd && rewardedAd->CanShowAd();
}

void AdmobHelper::RewardInit() {
    if (!IsInitReward) {
        ReadUnits(AdsManager::SettingsAds()->AdmobRecord().rewaredUnitId, adRewardUnitId, adRewardUnitIdList,
                  TAG(), "RewardedAd UnitId MULTI");
        IsInitReward = true;
    }
    RewardLoad();
}

void AdmobHelper::RewardLoad() {
    AdsManager::Log(TAG() + "RewardLoad status: " + ToString(rewardStatus));
    if (rewardStatus == AdEvent::LoadRequest || rewardLoadOut_) {
        AdsManager::LogWarning(TAG() + "RewardedAd is loading --> return");
        return;
    }
    if (!adRewardUnitIdList.empty()) {
        AdsManager::LogWarning(TAG() + "RewardedAd UnitId SWITCH ----------");
    }
    // Rewarded ids go to the SDK as stored, untrimmed.
    const std::string unit =
        PickUnit(adRewardUnitIdList, adRewardUnitIdIndex, adRewardUnitId, admob::Format::Rewarded, false);
    if (!adRewardUnitIdList.empty()) {
        adRewardUnitId = adRewardUnitIdList[static_cast<std::size_t>(adRewardUnitIdIndex)];
    }
    if (unit.empty()) {
        AdsManager::LogWarning(TAG() + "RewardedAd UnitId NULL or EMPTY --> return");
        return;
    }
    if (rewardedAd) {
        if (rewardedAd->CanShowAd()) {
            RewardOnReady();
            return;
        }
        try {
            rewardedAd->Destroy();
        } catch (const std::exception& e) {
            AdsManager::LogException(e);
        }
        rewardedAd = nullptr;
    }
    engine::Ref<AdmobHelper> self(this);
    const bool sent = SendLoad(rewardLoadOut_, [&] {
        admob::RewardedAd::Load(unit, admob::AdRequest{}, [self](auto ad, auto error) {
            if (!self) {
                return;
            }
            self->rewardLoadOut_ = false;
            if (!ad || error) {
                self->RewardOnLoadFailed(error.value_or(admob::AdError{}));
                return;
            }
            self->rewardedAd = std::move(ad);
            AdsManager::Log(self->TAG() + "RewardedAd loaded " +
                            self->rewardedAd->GetResponseInfo().ToString());
            self->RewardOnReady();
        });
    });
    if (sent && rewardLoadOut_) {
        StatusReward(AdEvent::LoadRequest);
    }
}

void AdmobHelper::RewardOnReady(std::any) {
    StatusReward(AdEvent::LoadAvaiable);
    rewardReloadCount = 0;
}

void AdmobHelper::RewardOnLoadFailed(std::any obj) {
    if (const admob::AdError* error = ErrorIn(obj)) {
        ReportLoadError(AdType::Reward, rewardPlacementName, rewardItemName, adRewardUnitId, *error,
                        5.0f * static_cast<float>(rewardReloadCount) + 5.0f, rewardReloadCount,
                        rewardReloadMax, adRewardUnitIdIndex);
        adRewardUnitIdIndex++;
    }
    AdsAdapterBase::RewardOnLoadFailed(obj);
}

void AdmobHelper::RewardOnShowFailed(std::any obj) {
    AdsManager::LogError(TAG() + "RewardedAd show failed: " + ShowFailureMessage(obj, "Unknown"));
    AdsAdapterBase::RewardOnShowFailed(obj);
}

void AdmobHelper::ShowVideoRewarded(AdResultCallback onSuccess, std::string placementName,
                                    std::string itemName) {
    rewardPlacementName = std::move(placementName);
    rewardItemName = std::move(itemName);
    if (!IsInitReward) {
        RewardInit();
    }
    StartRoutine("RewardShow", RewardShowRoutine(std::move(onSuccess)));
}

engine::Routine AdmobHelper::RewardShowRoutine(AdResultCallback onSuccess) {
    if (RewardIsReady()) {
        AdsManager::Log(TAG() + "RewardedAd show " + rewardPlacementName);
        co_await RewardShow(onSuccess);
        HandOverReward();
        co_return;
    }
    const AdEvent answer = Unavailable(AdEvent::ShowNotAvailable, AdEvent::ShowNoInternet);
    StatusReward(answer);
    onSuccess(answer, AdType::Reward);
    rewardReloadCount = 0;
    RewardLoad();  // a load still out is left to finish
}

void AdmobHelper::HandOverReward() {
    if (!rewardedAd) {
        RewardOnShowFailed(admob::AdError{admob::kErrorNotReady, "The rewarded ad is gone."});
        return;
    }
    engine::Ref<AdmobHelper> self(this);
    const std::string unit = adRewardUnitId;
    rewardedAd->OnAdFullScreenContentFailed = [self](const admob::AdError& error) {
        if (self) {
            self->RewardOnShowFailed(error);
        }
    };
    rewardedAd->OnAdFullScreenContentClosed = [self] {
        if (self) {
            self->RewardOnClose();
        }
    };
    rewardedAd->OnAdPaid = [unit](const admob::AdValue& value) {
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, unit);
    };
    rewardedAd->Show([self](const admob::Reward& reward) {
        if (self) {
            self->RewardOnShowSuscess(reward);
        }
    });
}

// --- Rewarded interstitial -------------------------------------------------------------------------

void AdmobHelper::RewardInterStatus(AdEvent e) {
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
    if (!IsInitRewardInter) {
        ReadUnits(AdsManager::SettingsAds()->AdmobRecord().rewardInterUnitId, adRewardInterUnitId,
                  adRewardInterUnitIdList, TAG(), nullptr);
        IsInitRewardInter = true;
    }
    RewardInterLoad();
}

void AdmobHelper::RewardInterLoad() {
    AdsManager::Log(TAG() + "RewardInterLoad status: " + ToString(rewardInterStatus));
    if (rewardInterStatus == AdEvent::LoadRequest || rewardInterLoadOut_) {
        AdsManager::LogWarning(TAG() + "RewardedInterstitialAd is loading --> return");
        return;
    }
    const std::string unit = PickUnit(adRewardInterUnitIdList, adRewardInterUnitIdIndex, adRewardInterUnitId,
                                      admob::Format::RewardedInterstitial, false);
    if (!adRewardInterUnitIdList.empty()) {
        adRewardInterUnitId = adRewardInterUnitIdList[static_cast<std::size_t>(adRewardInterUnitIdIndex)];
    }
    if (unit.empty()) {
        AdsManager::LogWarning(TAG() + "RewardedInterstitialAd UnitId NULL or EMPTY --> return");
        return;
    }
    if (rewardInterAd) {
        if (rewardInterAd->CanShowAd()) {
            RewardInterOnReady();
            return;
        }
        // Kept referenced until the next load replaces it.
        try {
            rewardInterAd->Destroy();
        } catch (const std::exception& e) {
            AdsManager::LogException(e);
        }
    }
    engine::Ref<AdmobHelper> self(this);
    const bool sent = SendLoad(rewardInterLoadOut_, [&] {
        admob::RewardedInterstitialAd::Load(
            TrimUnitId(unit), admob::AdRequest{}, [self](auto ad, auto error) {
                if (!self) {
                    return;
                }
                self->rewardInterLoadOut_ = false;
                if (!ad || error) {
                    self->RewardInterOnLoadFailed(error.value_or(admob::AdError{}));
                    return;
                }
                self->rewardInterAd = std::move(ad);
                self->RewardInterOnReady();
            });
    });
    if (sent && rewardInterLoadOut_) {
        RewardInterStatus(AdEvent::LoadRequest);
    }
}

void AdmobHelper::RewardInterOnReady() {
    RewardInterStatus(AdEvent::LoadAvaiable);
}

void AdmobHelper::RewardInterOnLoadFailed(std::any obj) {
    const float delay = 15.0f * static_cast<float>(rewardInterReloadCount) + 15.0f;
    if (const admob::AdError* error = ErrorIn(obj)) {
        ReportLoadError(AdType::InterReward, rewardInterPlacementName, rewardInterItemName,
                        adRewardInterUnitId, *error, delay, rewardInterReloadCount, rewardInterReloadMax,
                        adRewardInterUnitIdIndex);
        adRewardInterUnitIdIndex++;
    }
    RewardInterStatus(Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet));
    AdsManager::PauseApp(false);
    AnswerOnce(onRewardInterShowSuccess, rewardInterStatus, AdType::InterReward);
    if (rewardInterReloadCount < rewardInterReloadMax) {
        rewardInterReloadCount++;
        Invoke("RewardInterLoad", delay, &AdmobHelper::RewardInterLoad);
    }
}

void AdmobHelper::RewardInterOnShowFailed(std::any obj) {
    AdsManager::LogError(TAG() + "RewardedInterstitialAd show failed: " + ShowFailureMessage(obj, "Unknown"));
    RewardInterStatus(AdEvent::ShowFailed);
    AdsManager::PauseApp(false);
    AnswerOnce(onRewardInterShowSuccess, AdEvent::ShowFailed, AdType::InterReward);
    RewardInterLoad();
}

void AdmobHelper::RewardInterOnClose() {
    AdsManager::PauseApp(false);
    AnswerOnce(onRewardInterShowSuccess,
               rewardInterStatus == AdEvent::ShowSuccess ? AdEvent::ShowSuccess : AdEvent::Close,
               AdType::InterReward);
    RewardInterStatus(AdEvent::Close);
    RewardInterLoad();
}

void AdmobHelper::ShowRewardedInterstitial(AdResultCallback onSuccess, std::string placementName,
                                           std::string itemName) {
    rewardInterPlacementName = std::move(placementName);
    rewardInterItemName = std::move(itemName);
    if (!IsInitRewardInter) {
        RewardInterInit();
    }
    StartRoutine("RewardInterShow", RewardInterShowRoutine(std::move(onSuccess)));
}

engine::Routine AdmobHelper::RewardInterShowRoutine(AdResultCallback onSuccess) {
    if (RewardInterIsReady()) {
        rewardInterReloadCount = 0;
        RewardInterStatus(AdEvent::Show);
        onRewardInterShowSuccess = onSuccess;
        co_await engine::RealSeconds{0.5f};
        AdsManager::PauseApp(true);
        HandOverRewardInter();
        co_return;
    }
    const AdEvent answer = Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet);
    RewardInterStatus(answer);
    onSuccess(answer, AdType::InterReward);
    rewardInterReloadCount = 0;
    RewardInterLoad();  // a load still out is left to finish
}

void AdmobHelper::HandOverRewardInter() {
    if (!rewardInterAd) {
        RewardInterOnShowFailed(admob::AdError{admob::kErrorNotReady, "The rewarded interstitial is gone."});
        return;
    }
    engine::Ref<AdmobHelper> self(this);
    const std::string unit = adRewardInterUnitId;
    rewardInterAd->OnAdFullScreenContentFailed = [self](const admob::AdError& error) {
        if (self) {
            self->RewardInterOnShowFailed(error);
        }
    };
    rewardInterAd->OnAdFullScreenContentClosed = [self] {
        if (self) {
            self->RewardInterOnClose();
        }
    };
    rewardInterAd->OnAdPaid = [unit](const admob::AdValue& value) {
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, unit);
    };
    rewardInterAd->Show([self](const admob::Reward&) {
        if (!self) {
            return;
        }
        self->RewardInterStatus(AdEvent::ShowSuccess);
        AnswerOnce(self->onRewardInterShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
    });
}

}  // namespace Base::Ads
