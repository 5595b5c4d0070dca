// The part every network adapter shares: the status, stored answer, names and reload counters of the
// rewarded and interstitial formats and of the banner, with the common show, failure, close and success
// steps and their automatic reloads. AdsBase<T> names the adapter class; the steps live once, untemplated.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Base::Ads {

class AdsAdapterBase : public engine::Behaviour {
public:
    AdMediation mediation = AdMediation::NONE;

    AdResultCallback onRewardShowSuccess;
    std::string rewardPlacementName = "default";
    std::string rewardItemName = "default";
    bool IsInitReward = false;
    std::int32_t rewardReloadMax = 3;
    std::int32_t rewardReloadCount = 0;

    AdResultCallback onInterShowSuccess;
    std::string interPlacemenetName = "default";
    std::string interItemName = "default";
    bool IsInitInter = false;
    std::int32_t interReloadMax = 3;
    std::int32_t interReloadCount = 0;

    std::string bannerPlacemenetName = "default";
    std::string bannerItemName = "default";
    std::int32_t bannerReloadMax = 3;
    std::int32_t bannerReloadCount = 0;

    // Setting a status reports a change to the mediator's sink.
    AdEvent StatusReward() const { return rewardStatus; }
    void StatusReward(AdEvent e);
    AdEvent StatusInter() const { return interStatus; }
    void StatusInter(AdEvent e);
    AdEvent StatusBanner() const { return bannerStatus; }
    void StatusBanner(AdEvent e);

    // The network's name and a blank, before every adapter log line.
    std::string TAG() const;

    virtual void RewardInit() = 0;
    virtual void RewardLoad() = 0;
    virtual void RewardOnLoadFailed(std::any obj = {});
    virtual void RewardOnShowFailed(std::any obj = {});
    virtual void RewardOnClose(std::any obj = {});
    virtual void RewardOnShowSuscess(std::any obj);
    virtual void InterInit() = 0;
    virtual void InterLoad() = 0;
    virtual void InterOnLoadFailed(std::any obj = {});
    virtual void InterOnShowFailed(std::any obj = {});
    virtual void InterOnShowSuscess(std::any obj = {});
    virtual void InterOnClose(std::any obj = {});

    // Un-pause, status Show, answer Show, wait a quarter second, pause: the caller then hands the ad over.
    engine::Routine RewardShow(AdResultCallback result);
    engine::Routine InterShow(AdResultCallback status);

protected:
    AdEvent rewardStatus = AdEvent::None;
    AdEvent interStatus = AdEvent::None;
    AdEvent bannerStatus = AdEvent::None;

    // Not ready (online) or no internet (offline), with the given online status.
    static AdEvent Unavailable(AdEvent online, AdEvent offline);
    // The show of an adapter without its SDK: answered failed at once; the routine ends the next frame.
    engine::Routine FailedShowRoutine(AdResultCallback onSuccess, AdType type);
    // Takes the interstitial request's names, initialises the format once and shows it without an SDK.
    void ShowInterstitialWithoutSdk(AdResultCallback onSuccess, std::string placementName,
                                    std::string itemName);
    // Answers a stored callback once and drops it.
    static void AnswerOnce(AdResultCallback& callback, AdEvent event, AdType type);
    // Stores a format's status and reports it to the mediator's sink when it changed.
    void ChangeStatus(AdEvent& field, AdEvent e, AdType type, const std::string& placement,
                      const std::string& item);

private:
    // The rewarded or interstitial format's fields, so that their outcome steps are written once.
    struct FormatSlot {
        AdType type;
        const char* loadStep;  // the name of its delayed reload
        AdEvent AdsAdapterBase::*status;
        void (AdsAdapterBase::*setStatus)(AdEvent);
        AdResultCallback AdsAdapterBase::*answer;
        std::int32_t AdsAdapterBase::*reloadCount;
        std::int32_t AdsAdapterBase::*reloadMax;
        void (AdsAdapterBase::*load)();
    };
    static const FormatSlot kRewardSlot;
    static const FormatSlot kInterSlot;

    void OnLoadFailed(const FormatSlot& slot);
    void OnShowFailed(const FormatSlot& slot);
    void OnClose(const FormatSlot& slot);
    void OnShowSuccess(const FormatSlot& slot);
    engine::Routine ShowRoutine(const FormatSlot* slot, AdResultCallback result);
};

template <class T>
class AdsBase : public AdsAdapterBase {
protected:
    T& self() { return static_cast<T&>(*this); }
};

}  // namespace Base::Ads
