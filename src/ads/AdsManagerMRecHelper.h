// Hides the medium rectangle (and brings the banner back) whenever the UI panel it sits on opens.
#pragma once

#include "Base/UIAnimTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Base {
class UIAnim;
}

namespace Base::Ads {

class AdsManagerMRecHelper : public engine::Behaviour {
public:
    engine::Ref<Base::UIAnim> uiAnim;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimStatusChanged(UIAnimStatus status);
};

}  // namespace Base::Ads
