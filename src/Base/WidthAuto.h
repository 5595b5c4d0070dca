#pragma once
// Stretches its object's x scale to the screen's aspect relative to 16:9, once, when it starts.
#include "engine/core/Behaviour.h"

namespace Base {

class WidthAuto : public engine::Behaviour {
protected:
    void OnStart() override;
};

}  // namespace Base
