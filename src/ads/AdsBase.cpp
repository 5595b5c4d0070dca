/*
 * Runs the outcome steps of rewarded and interstitial ads through one shared implementation. Each
 * format is described by a slot of member pointers, and the per-format methods hand their slot to
 * a common step that reads and writes the adapter through it. A show stores the caller's callback
 * and sets the status to Show; the later success, failure or close step then sets its own status
 * and answers that callback. Failure and close also resume the game and lead to the next load.
 * Status changes pass through ChangeStatus, which forwards them to AdsManager.
 */
#include "ads/AdsBase.h"

#include <utility>

#include "ads/AdsManager.h"

namespace Base::Ads {

// Pointers to members name a field without binding it to an object, so one static slot serves
// every adapter instance. RewardLoad is virtual, so a call through the load pointer still reaches
// the adapter's own override. StatusReward is overloaded; the type of the slot's field selects the
// setter.
const AdsAdapterBase::FormatSlot AdsAdapterBase::kRewardSlot{
    .type = AdType::Reward,
    .loadStep = "RewardLoad",
    .status = &AdsAdapterBase::rewardStatus,
    .setStatus = &AdsAdapterBase::StatusReward,
    .answer = &AdsAdapterBase::onRewardShowSuccess,
    .reloadCount = &AdsAdapterBase::rewardReloadCount,
    .reloadMax = &AdsAdapterBase::rewardReloadMax,
    .load = &AdsAdapterBase::RewardLoad,
};

const AdsAdapterBase::FormatSlot AdsAdapterBase::kInterSlot{
    .type = AdType::Inter,
    .loadStep = "InterLoad",
    .status = &AdsAdapterBase::interStatus,
    .setStatus = &AdsAdapterBase::StatusInter,
    .answer = &AdsAdapterBase::onInterShowSuccess,
    .reloadCount = &AdsAdapterBase::interReloadCount,
    .reloadMax = &AdsAdapterBase::interReloadMax,
    .load = &AdsAdapterBase::InterLoad,
};

void AdsAdapterBase::ChangeStatus(AdEvent& field, AdEvent e, AdType type, const std::string& placement,
                                  const std::string& item) {
    // A repeated status ends here, so the sink hears changes only: setting Close twice in a row
    // reports it once.
    if (e == field) {
        return;
    }
    // Stored before the report, so code that reads the status during SetStatus already sees the
    // new value.
    field = e;
    AdsManager::SetStatus(type, e, placement, item, mediation, "");
}

void AdsAdapterBase::StatusReward(AdEvent e) {
    ChangeStatus(rewardStatus, e, AdType::Reward, rewardPlacementName, rewardItemName);
}

void AdsAdapterBase::StatusInter(AdEvent e) {
    ChangeStatus(interStatus, e, AdType::Inter, interPlacemenetName, interItemName);
}

void AdsAdapterBase::StatusBanner(AdEvent e) {
    ChangeStatus(bannerStatus, e, AdType::Banner, bannerPlacemenetName, bannerItemName);
}

std::string AdsAdapterBase::TAG() const {
    return ToString(mediation) + " ";
}

AdEvent AdsAdapterBase::Unavailable(AdEvent online, AdEvent offline) {
    return AdsManager::IsConnected() ? online : offline;
}

void AdsAdapterBase::AnswerOnce(AdResultCallback& callback, AdEvent event, AdType type) {
    CallStored(callback, true, event, type);
}

// --- The outcome steps of either format -------------------------------------------------------------

void AdsAdapterBase::OnLoadFailed(const FormatSlot& slot) {
    AdsManager::PauseApp(false);
    (this->*slot.setStatus)(Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet));
    // Reads the status set on the line above, so the caller gets the reason, LoadNotAvaiable or
    // LoadNoInternet.
    AnswerOnce(this->*slot.answer, this->*slot.status, slot.type);
    std::int32_t& count = this->*slot.reloadCount;
    if (count < this->*slot.reloadMax) {
        // n is the count before the increment. With a maximum of 3, successive failures wait 5, 10
        // and 15 seconds, and the next one schedules nothing until the count is reset.
        const int n = count++;
        Invoke(slot.loadStep, 5.0f * static_cast<float>(n) + 5.0f, slot.load);
    }
}

// Unlike a failed load, a failed show loads again immediately and does not use up a delayed
// reload.
void AdsAdapterBase::OnShowFailed(const FormatSlot& slot) {
    AdsManager::PauseApp(false);
    (this->*slot.setStatus)(AdEvent::ShowFailed);
    AnswerOnce(this->*slot.answer, AdEvent::ShowFailed, slot.type);
    (this->*slot.load)();
}

void AdsAdapterBase::OnClose(const FormatSlot& slot) {
    AdsManager::PauseApp(false);
    // Answered before Close is stored, so the callback receives the status the ad had reached.
    // Swapping the two steps would turn each of these answers into Close.
    AnswerOnce(this->*slot.answer, this->*slot.status, slot.type);
    (this->*slot.setStatus)(AdEvent::Close);
    (this->*slot.load)();
}

// Neither resumes the game nor loads the next ad; both are left to OnClose.
void AdsAdapterBase::OnShowSuccess(const FormatSlot& slot) {
    (this->*slot.setStatus)(AdEvent::ShowSuccess);
    AnswerOnce(this->*slot.answer, AdEvent::ShowSuccess, slot.type);
}

// The slot comes as a pointer to a static object and the callback by value, so both are still
// valid when the routine resumes after its wait.
engine::Routine AdsAdapterBase::ShowRoutine(const FormatSlot* slot, AdResultCallback result) {
    AdsManager::PauseApp(false);
    (this->*slot->setStatus)(AdEvent::Show);
    // Replaces a callback left from an earlier show. The Show answer below calls the parameter
    // directly, because AnswerOnce would drop the stored one that the outcome steps still need.
    this->*slot->answer = result;
    result(AdEvent::Show, slot->type);
    co_await engine::RealSeconds{0.25f};
    // Beginning a show restores the full allowance of delayed reloads.
    this->*slot->reloadCount = 0;
    AdsManager::PauseApp(true);
}

// --- Rewarded -----------------------------------------------------------------------------------------

void AdsAdapterBase::RewardOnLoadFailed(std::any) {
    OnLoadFailed(kRewardSlot);
}

void AdsAdapterBase::RewardOnShowFailed(std::any) {
    OnShowFailed(kRewardSlot);
}

void AdsAdapterBase::RewardOnClose(std::any) {
    OnClose(kRewardSlot);
}

void AdsAdapterBase::RewardOnShowSuscess(std::any) {
    OnShowSuccess(kRewardSlot);
}

engine::Routine AdsAdapterBase::RewardShow(AdResultCallback result) {
    return ShowRoutine(&kRewardSlot, std::move(result));
}

// --- Interstitial -------------------------------------------------------------------------------------

void AdsAdapterBase::InterOnLoadFailed(std::any) {
    OnLoadFailed(kInterSlot);
}

void AdsAdapterBase::InterOnShowFailed(std::any) {
    OnShowFailed(kInterSlot);
}

void AdsAdapterBase::InterOnShowSuscess(std::any) {
    OnShowSuccess(kInterSlot);
}

void AdsAdapterBase::InterOnClose(std::any) {
    OnClose(kInterSlot);
}

engine::Routine AdsAdapterBase::InterShow(AdResultCallback status) {
    return ShowRoutine(&kInterSlot, std::move(status));
}

// --- Without an SDK -----------------------------------------------------------------------------------

engine::Routine AdsAdapterBase::FailedShowRoutine(AdResultCallback onSuccess, AdType type) {
    onSuccess(AdEvent::ShowFailed, type);
    // The co_await is also what makes this function a coroutine.
    co_await engine::NextFrame{};
}

void AdsAdapterBase::ShowInterstitialWithoutSdk(AdResultCallback onSuccess, std::string placementName,
                                                std::string itemName) {
    interPlacemenetName = std::move(placementName);
    interItemName = std::move(itemName);
    // The flag is only read here, so InterInit runs on each request for as long as the flag stays
    // false.
    if (!IsInitInter) {
        InterInit();
    }
    StartRoutine("InterShow", FailedShowRoutine(std::move(onSuccess), AdType::Inter));
}

}  // namespace Base::Ads
