// Lets a scene object react to the debug switch with editor-wired actions.
#pragma once

#include "data/DebugMode.h"

namespace Base {

class DebugModeListenner : public engine::Behaviour {
public:
    engine::Event<> debugIsOn;
    engine::Event<> debugIsOff;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnDebugChanged(bool value);
};

}  // namespace Base
