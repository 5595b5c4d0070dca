// Shows the next picture of a list each time its object is shown (the loading overlay's tips).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ShowImageList : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> image;  // its own object's image when unset
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    int lastShowIndex = -1;

protected:
    void OnCreate() override;
    void OnEnable() override;
};
