// A tool icon on a stairs tool panel: dimmed while off; switched on it fades up and pops, and a press on it
// chooses its tool (it stays on, so it can be tapped again).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/SpriteRenderer.h"

class C_StairsMananger;

class C_InstrumentSelection : public engine::Behaviour {
public:
    engine::Ref<C_StairsMananger> c_stairsMananger;
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    engine::Curve ac_scale;  // the pop scale over 0..1
    engine::Color _color{1, 1, 1, 1};
    bool _activ = false;    // answers a press
    int _idInstrument = 0;  // its tool id
    // Raised as the icon is switched on and off, so the scene can switch other icons along with it.
    engine::Event<> onActiv;
    engine::Event<> onDiactiv;

    void ActivSelection();
    void DiactivSelection();

    void OnPointerDown() override;

    static constexpr float kDimmed = 0.5f;

private:
    void SetAlpha(float alpha);
    void ApplyScale(float step);
    engine::Routine IEActiv();
    engine::Routine IEScale();
};
