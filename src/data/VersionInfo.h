// The version label: shows the application version and the data hub's build number, and counts
// taps towards the debug switch.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base {

class VersionInfo : public engine::Behaviour {
public:
    // Writes the label, taking the text component of this object when none is set.
    void text(const std::string& value);

    engine::Ref<engine::ui::Text> version;
    engine::Ref<engine::ui::Button> button;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateVersionInfo();

private:
    void OnClick();
};

}  // namespace Base
