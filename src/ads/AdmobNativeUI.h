// A native-ad panel whose loading is switched off: it only keeps its content hidden.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Base::Ads {

// Enabling the panel hides its content object if one is set; LoadAd and DestroyAd have empty
// bodies, so calling them changes neither the loading flag nor the reload counters.
class AdmobNativeUI : public engine::Behaviour {
public:
    static constexpr const char* kTestUnitId = "standin-test-android/native";

    bool isTest = false;
    bool isLoadOnEnable = false;
    std::string TAG = "ADMOB_NATIVE ";
    std::string _adUnitId;
    engine::Ref<engine::SceneObject> adContent, adIcon, adChoices, adHeadline, adAdvertiser, adCallToAction,
        adImage320x50, adImage600x314;
    std::int32_t reloadCount = 0;
    std::int32_t reloadMax = 3;
    bool isLoading = false;

    // The test switch wins over the stored unit, which is kept and returned again once the switch
    // is off.
    std::string adUnitId() const { return isTest ? kTestUnitId : _adUnitId; }
    void LoadAd() {}
    void DestroyAd() {}

protected:
    void OnEnable() override {
        if (adContent)
            adContent->SetActive(false);
    }
};

}  // namespace Base::Ads
