#include "ads/AdsBase.h"

#include <utility>

#include "ads/AdsManager.h"

namespace Base::Ads {

void AdsAdapterBase::StatusReward(AdEvent e) {
    if (e == rewardStatus) {
        return;
    }
    rewardStatus = e;
    AdsManager::SetStatus(AdType::Reward, e, rewardPlacementName, rewardItemName, mediation, "");
}

void AdsAdapterBase::StatusInter(AdEvent e) {
    if (e == interStatus) {
        return;
    }
    interStatus = e;
    AdsManager::SetStatus(AdType::Inter, e, interPlacemenetName, interItemName, mediation, "");
}

void AdsAdapterBase::StatusBanner(AdEvent e) {
    if (e == bannerStatus) {
        return;
    }
    bannerStatus = e;
    AdsManager::SetStatus(AdType::Banner, e, bannerPlacemenetName, bannerItemName, mediation, "");
}

std::string AdsAdapterBase::TAG() const {
    return ToString(mediation) + " ";
}

AdEvent AdsAdapterBase::Unavailable(AdEvent online, AdEvent offline) {
    return AdsManager::IsConnected() ? online : offline;
}

void AdsAdapterBase::AnswerOnce(AdResultCallback& callback, AdEvent event, AdType type) {
    AdResultCallback taken = std::move(callback);
    callback = nullptr;
    if (taken) {
        taken(event, type);
    }
}

void AdsAdapterBase::RewardOnLoadFailed(std::any) {
    AdsManager::PauseApp(false);
    StatusReward(Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet));
    AnswerOnce(onRewardShowSuccess, rewardStatus, AdType::Reward);
    if (rewardReloadCount < rewardReloadMax) {
        const int n = rewardReloadCount++;
        Invoke("RewardLoad", 5.0f * static_cast<float>(n) + 5.0f, &AdsAdapterBase::RewardLoad);
    }
}

void AdsAdapterBase::RewardOnShowFailed(std::any) {
    AdsManager::PauseApp(false);
    StatusReward(AdEvent::ShowFailed);
    AnswerOnce(onRewardShowSuccess, AdEvent::ShowFailed, AdType::Reward);
    RewardLoad();
}

void AdsAdapterBase::RewardOnClose(std::any) {
    AdsManager::PauseApp(false);
    AnswerOnce(onRewardShowSuccess, rewardStatus, AdType::Reward);
    StatusReward(AdEvent::Close);
    RewardLoad();
}

void AdsAdapterBase::RewardOnShowSuscess(std::any) {
    StatusReward(AdEvent::ShowSuccess);
    AnswerOnce(onRewardShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
}

void AdsAdapterBase::InterOnLoadFailed(std::any) {
    AdsManager::PauseApp(false);
    StatusInter(Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet));
    AnswerOnce(onInterShowSuccess, interStatus, AdType::Inter);
    if (interReloadCount < interReloadMax) {
        const int n = interReloadCount++;
        Invoke("InterLoad", 5.0f * static_cast<float>(n) + 5.0f, &AdsAdapterBase::InterLoad);
    }
}

void AdsAdapterBase::InterOnShowFailed(std::any) {
    AdsManager::PauseApp(false);
    StatusInter(AdEvent::ShowFailed);
    AnswerOnce(onInterShowSuccess, AdEvent::ShowFailed, AdType::Inter);
    InterLoad();
}

void AdsAdapterBase::InterOnShowSuscess(std::any) {
    StatusInter(AdEvent::ShowSuccess);
    AnswerOnce(onInterShowSuccess, AdEvent::ShowSuccess, AdType::Inter);
}

void AdsAdapterBase::InterOnClose(std::any) {
    AdsManager::PauseApp(false);
    AnswerOnce(onInterShowSuccess, interStatus, AdType::Inter);
    StatusInter(AdEvent::Close);
    InterLoad();
}

engine::Routine AdsAdapterBase::RewardShow(AdResultCallback result) {
    AdsManager::PauseApp(false);
    StatusReward(AdEvent::Show);
    onRewardShowSuccess = result;
    result(AdEvent::Show, AdType::Reward);
    co_await engine::RealSeconds{0.25f};
    rewardReloadCount = 0;
    AdsManager::PauseApp(true);
}

engine::Routine AdsAdapterBase::InterShow(AdResultCallback status) {
    AdsManager::PauseApp(false);
    StatusInter(AdEvent::Show);
    onInterShowSuccess = status;
    status(AdEvent::Show, AdType::Inter);
    co_await engine::RealSeconds{0.25f};
    interReloadCount = 0;
    AdsManager::PauseApp(true);
}

engine::Routine AdsAdapterBase::FailedShowRoutine(AdResultCallback onSuccess, AdType type) {
    onSuccess(AdEvent::ShowFailed, type);
    co_await engine::NextFrame{};
}

void AdsAdapterBase::ShowInterstitialWithoutSdk(AdResultCallback onSuccess, std::string placementName,
                                                std::string itemName) {
    interPlacemenetName = std::move(placementName);
    interItemName = std::move(itemName);
    if (!IsInitInter) {
        InterInit();
    }
    StartRoutine("InterShow", FailedShowRoutine(std::move(onSuccess), AdType::Inter));
}

}  // namespace Base::Ads
