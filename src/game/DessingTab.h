// One tab of the dress-up screen: the category it shows and its selected and plain looks.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/DressingTypes.h"

class DessingTab : public engine::Behaviour {
public:
    DessingType dessingType = DessingType::Character;
    engine::Ref<engine::ui::Button> button;
    std::shared_ptr<const engine::Sprite> onSp, offSp;

    // The tab button's image shows the selected look when on.
    void On(bool isOn);
};
