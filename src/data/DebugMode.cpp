#include "data/DebugMode.h"

#include "Base/ServiceInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"

namespace Base {

engine::Event<bool> DebugMode::OnChanged;
engine::Ref<DebugMode> DebugMode::instance;
bool DebugMode::isOn = false;

bool DebugMode::IsOn() {
    isOn = engine::prefs().GetInt(kPrefKey, 0) == 1;
    return isOn;
}

void DebugMode::IsOn(bool value) {
    // Compare with the stored value, not with what this run last saw: after a restart the
    // cached flag is still false while the store says on.
    if (value == IsOn()) {
        return;
    }
    isOn = value;
    engine::prefs().SetInt(kPrefKey, value ? 1 : 0);
    engine::prefs().Save();
    OnChanged.Raise(value);
}

int DebugMode::Count() {
    return instance ? instance->count : 0;
}

void DebugMode::Count(int value) {
    if (!instance) {
        return;
    }
    instance->count = value;
    if (value == 10) {
        IsOn(true);
    } else if (value > 10) {
        instance->count = 0;
        IsOn(false);
    }
}

void DebugMode::OnCreate() {
    if (ClaimInstance(instance, *this)) {
        engine::DontDestroyOnLoad(*this);
    }
}

void DebugMode::OnStart() {
    if (instance.get() == this && !OnChanged.empty()) {
        OnChanged.Raise(IsOn());
    }
}

}  // namespace Base
