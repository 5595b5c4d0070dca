// Persisted debug switch ("DebugModeIsOn"), turned on by the tenth tap on the version label.
// While on, analytics events are not sent and remote configuration ignores its cache.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Base {

class DebugMode : public engine::Behaviour {
public:
    static constexpr const char* kPrefKey = "DebugModeIsOn";

    using OnDelegateChanged = engine::Delegate<void(bool)>;
    static engine::Event<bool> OnChanged;

    // Reads the stored switch; works without a switch object.
    static bool IsOn();
    static void IsOn(bool value);

    // Taps counted by the switch object; 0 and ignored without one.
    static int Count();
    static void Count(int value);

protected:
    void OnCreate() override;
    void OnStart() override;

    static engine::Ref<DebugMode> instance;
    int count = 0;
    static bool isOn;
};

}  // namespace Base
