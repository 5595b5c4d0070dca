// The tap of the dishes level, armed (the hint arrow on it) when the full sponge is let go.
// Press (armed): posts its click, plays the tap click, hides the arrow and disarms; the handle turns and
//   then the water runs and the rinse starts.
// Drag and release: nothing of its own.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Curve.h"

class C_DishesMananger;

class C_Krane : public engine::Behaviour {
public:
    static constexpr float kTurnSpeed = 2.0f;

    engine::Ref<C_DishesMananger> c_dishesMananger;
    engine::Curve ac_work;  // the handle's rotation z component over the turn
    bool _activ = false;    // may be turned

    // The hint arrow on the tap; it may be turned.
    void ActivKrane();
    // Turns back off.
    void DiactivCrane();
    // Back off and disarmed at once (a new entry of the level).
    void StartGame();

    void OnPointerDown() override;

private:
    void ApplyTurn(float step);
    engine::Routine IEActiv();
    engine::Routine IEDiactiv();
};
