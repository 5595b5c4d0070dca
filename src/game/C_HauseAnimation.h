// House ambience (smoke, butterflies, clouds); the screen switch calls it, and it does nothing.
#pragma once

#include "engine/core/Behaviour.h"

class C_HauseAnimation : public engine::Behaviour {
public:
    void f_Init() {}
    void f_DoneWork() {}
};
