// A stand-alone blinking marker that a scene may drive: show, hide and step through its positions.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class Target : public engine::Behaviour {
public:
    std::vector<engine::Vector3> poses;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::RoutineHandle blinkCo;
    int curPos = 0;

    void Active();
    void DeActive();
    void ChangePos();

    static constexpr float kLow = 0.2f;
    static constexpr float kHigh = 0.8f;

private:
    engine::Routine IEBlink();
};
