/*
 * Switches a tool icon between dimmed and lit and passes a press on a lit one to the stairs
 * manager. Both switches set _activ before raising their event, so a listener finds the icon in
 * its new state.
 */
#include "levels/cleaning/C_InstrumentSelection.h"

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/dragdrop/CurveRun.h"

void C_InstrumentSelection::SetAlpha(float alpha) {
    _color = engine::Color(1, 1, 1, alpha);
    mh_spriteRenderer->SetColor(_color);
}

void C_InstrumentSelection::DiactivSelection() {
    _activ = false;
    SetAlpha(kDimmed);
    onDiactiv.Raise();
}

void C_InstrumentSelection::ActivSelection() {
    // Presses count from here on, even while the fade and the pop are still running.
    _activ = true;
    StartRoutine("IEActiv", IEActiv());
    StartRoutine("IEScale", IEScale());
    onActiv.Raise();
}

void C_InstrumentSelection::OnPointerDown() {
    if (_activ)
        c_stairsMananger->ChoiseInstrument(_idInstrument, engine::Ref<engine::Transform>(&transform()));
}

engine::Routine C_InstrumentSelection::IEActiv() {
    float value = kDimmed;
    // From 0.5 with a delta of 0.125 the alpha goes 0.625, 0.75, 0.875, 1, and the loop ends after
    // four steps.
    while (value < 1.0f) {
        value += engine::time().delta;
        SetAlpha(value);
        co_await engine::NextFrame{};
    }
}

void C_InstrumentSelection::ApplyScale(float step) {
    const float s = ac_scale.Evaluate(step);
    transform().SetLocalScale({s, s, 1.0f});
}

engine::Routine C_InstrumentSelection::IEScale() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_InstrumentSelection::ApplyScale), 1.0f);
    co_await run;
}
