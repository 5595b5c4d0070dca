/*
 * Connects a toggle or button to the mediator switch named in eventName. OnStart finds the
 * controls and attaches the listeners, and user input then goes to AdsManager::TriggerEvent. Each
 * later enable copies the switch's current value back into the toggle.
 */
#include "ads/AdsManagerUI.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "data/GameConfig.h"
#include "data/UserData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Base::Ads {

void AdsManagerUI::OnStart() {
    // A second start must not attach the listeners again, or one click would trigger the event
    // twice.
    if (bound_)
        return;
    bound_ = true;
    if (!toggle)
        toggle = sceneObject().GetComponent<engine::ui::Toggle>();
    if (!button)
        button = sceneObject().GetComponent<engine::ui::Button>();
    if (toggle)
        toggle->onValueChanged.AddListener(engine::Bind(this, &AdsManagerUI::OnToggle));
    if (button)
        button->onClick.AddListener(engine::Bind(this, &AdsManagerUI::OnClick));
    // An enable before this point did nothing because bound_ was false, so the toggle gets its
    // first value here.
    OnEnable();
}

void AdsManagerUI::OnToggle(bool on) {
    AdsManager::TriggerEvent(eventName, on);
}

void AdsManagerUI::OnClick() {
    AdsManager::TriggerEvent(eventName, true);
}

void AdsManagerUI::OnEnable() {
    auto config = AdsManager::GameConfig();
    auto user = AdsManager::UserData();
    if (!bound_ || !toggle || !config || !user)
        return;
    // A name that matches no switch leaves the toggle as it is.
    bool value = toggle->isOn();
    if (eventName == AdsManager::TestForceBackupName) {
        value = AdsManager::TestForceBackup;
    } else if (eventName == AdsManager::AdUseTestName) {
        value = AdsManager::SettingsAds()->useAdmobTestAdUnitId;
    } else if (eventName == AdsManager::AdUseBackupName) {
        value = config->adUseBackup;
    } else if (eventName == AdsManager::AdUseBackupBannerInterName) {
        value = config->adUseBackupBannerInter;
    } else if (eventName == AdsManager::AdUseBackupRewardInterName) {
        value = config->adUseBackupRewardInter;
    } else if (eventName == AdsManager::IsRemoveAdsName) {
        value = user->isRemovedAds();
    }
    toggle->SetIsOn(value);
}

}  // namespace Base::Ads
