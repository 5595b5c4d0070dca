#include "ads/AdsToast.h"

#include "ads/AdsManager.h"

namespace Base::Ads {

engine::Ref<AdsToast> AdsToast::instance;

void AdsToast::ShowNotice(const std::string& message, float durationAutoHide) {
    if (!instance) {
        AdsManager::LogWarning("AdsToast NULL");
        return;
    }
    instance->Show(message, durationAutoHide, false);
}

void AdsToast::ShowLoading(const std::string& message, float durationAutoHide) {
    if (!instance) {
        AdsManager::LogWarning("AdsToast NULL");
        return;
    }
    instance->Show(message, durationAutoHide, true);
}

void AdsToast::HideLoading() {
    if (!instance) {
        AdsManager::LogWarning("AdsToast NULL");
        return;
    }
    instance->Hide();
}

void AdsToast::Show(const std::string&, float, bool) {}

}  // namespace Base::Ads
