// A debug toggle or button that flips one of the mediator's switches by name.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace Base::Ads {

class AdsManagerUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Button> button;
    std::string eventName;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void OnToggle(bool on);
    void OnClick();
    bool bound_ = false;
};

}  // namespace Base::Ads
