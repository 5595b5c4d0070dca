// The toast of ad notices and the loading bar of a full-screen ad. Without a live toast in the scene the
// notices are dropped with a warning.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Base::Ads {

class AdsToast : public engine::Behaviour {
public:
    static void ShowNotice(const std::string& message, float durationAutoHide = 1.5f);
    static void ShowLoading(const std::string& message, float durationAutoHide = 1.5f);
    static void HideLoading();

    static engine::Ref<AdsToast> instance;

protected:
    void OnCreate() override { instance = this; }
    // What a live toast does with a message (its look lives in the scene).
    virtual void Show(const std::string& message, float duration, bool loading);
    virtual void Hide() {}
};

}  // namespace Base::Ads
