/*
 * Turns the tap handle on and off along one curve and starts the water when the opening turn is
 * complete. ActivKrane arms it, a press uses that up, and DiactivCrane runs the same curve
 * backwards.
 */
#include "levels/cleaning/C_Krane.h"

#include <string>

#include "data/EventDispatcherExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_DishesMananger.h"
#include "levels/cleaning/ToolRow.h"
#include "levels/dragdrop/CurveRun.h"

void C_Krane::ActivKrane() {
    C_Arrows::mc_this->f_ActivArrow(engine::Ref<engine::SceneObject>(sceneObject()), tool::kArrowY,
                                    tool::kArrowScale);
    _activ = true;
}

void C_Krane::StartGame() {
    // Stopped first, since a turn still under way would go on moving the handle after the reset
    // and, at its end, start the water.
    StopAllRoutines();
    _activ = false;
    ApplyTurn(0.0f);
}

void C_Krane::OnPointerDown() {
    if (!_activ)
        return;
    Base::EventDispatcherExtension::PostEvent(this, Base::EventID::OnClick, std::string("krane"));
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Krane));
    C_Arrows::mc_this->f_DiectivArrow();
    StartRoutine("IEActiv", IEActiv());
    // One press per arming: further presses are ignored until ActivKrane runs again.
    _activ = false;
}

void C_Krane::DiactivCrane() {
    StartRoutine("IEDiactiv", IEDiactiv());
}

// The raw components (0, 0, curve, 1), as the handle's turn is authored.
void C_Krane::ApplyTurn(float step) {
    // The curve value is not an angle: as a rotation, (0, 0, 1, 1) stands for a quarter turn,
    // twice the arctangent of 1.
    transform().SetLocalRotation(engine::Quaternion(0.0f, 0.0f, ac_work.Evaluate(step), 1.0f));
}

engine::Routine C_Krane::IEActiv() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_Krane::ApplyTurn), kTurnSpeed);
    co_await run;
    c_dishesMananger->ActivWater();
}

engine::Routine C_Krane::IEDiactiv() {
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::KraneClose));
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_Krane::ApplyTurn), kTurnSpeed);
    co_await run;
    _activ = false;
}
