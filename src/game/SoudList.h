// Holder of the music source that the TV task turns down while its own sound plays.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SoudList : public engine::Behaviour {
public:
    // Set by every SoudList when it is created; a later one replaces an earlier one.
    static inline engine::Ref<SoudList> instance;
    engine::Ref<engine::AudioSource> bgSound;

protected:
    void OnCreate() override { instance = engine::Ref<SoudList>(this); }
};
