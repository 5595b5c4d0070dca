#pragma once
// Overrides what an element asks of the layout group it sits in, or takes it out of the layout.
#include "engine/core/Behaviour.h"

namespace engine::ui {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    // Negative: not set (the element's own graphic or group decides).
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine::ui
