/*
 * Turns the debug switch's change event into one of two scene events; OnDestroy binds an equal
 * delegate, so it removes exactly what OnCreate added.
 */
#include "data/DebugModeListenner.h"

#include "engine/core/Delegate.h"

namespace Base {

void DebugModeListenner::OnCreate() {
    DebugMode::OnChanged += engine::Bind(this, &DebugModeListenner::OnDebugChanged);
}

void DebugModeListenner::OnDestroy() {
    DebugMode::OnChanged -= engine::Bind(this, &DebugModeListenner::OnDebugChanged);
}

void DebugModeListenner::OnDebugChanged(bool value) {
    if (value) {
        debugIsOn.Raise();
    } else {
        debugIsOff.Raise();
    }
}

}  // namespace Base
