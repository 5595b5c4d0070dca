// A collider on the house that leaves the gameplay scene for the first scene of the build list.
#pragma once

#include "engine/core/Behaviour.h"

class C_ReturnButtonHause : public engine::Behaviour {
public:
    void OnPointerDown() override;
};
