/*
 * While enabled, listens to the UIAnim on its own scene object and asks AdsManager to hide the
 * MRec both when that panel starts showing and when it is shown.
 */
#include "ads/AdsManagerMRecHelper.h"

#include "Base/UIAnim.h"
#include "ads/AdsManager.h"
#include "engine/core/SceneObject.h"

namespace Base::Ads {

void AdsManagerMRecHelper::OnCreate() {
    uiAnim = sceneObject().GetComponent<Base::UIAnim>();
}

void AdsManagerMRecHelper::OnEnable() {
    // Looks again if OnCreate found nothing; without a UIAnim the helper stays idle.
    if (!uiAnim)
        uiAnim = sceneObject().GetComponent<Base::UIAnim>();
    if (uiAnim)
        uiAnim->OnAnimStatusChanged.Add(engine::Bind(this, &AdsManagerMRecHelper::OnAnimStatusChanged));
}

void AdsManagerMRecHelper::OnDisable() {
    if (uiAnim)
        uiAnim->OnAnimStatusChanged.Remove(engine::Bind(this, &AdsManagerMRecHelper::OnAnimStatusChanged));
}

void AdsManagerMRecHelper::OnAnimStatusChanged(UIAnimStatus status) {
    if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow)
        AdsManager::HideMRec();
}

}  // namespace Base::Ads
