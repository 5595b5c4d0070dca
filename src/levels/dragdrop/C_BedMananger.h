// The bed task: a basket slides in and eight items pop up around the bed; once they are away the blanket
// takes three taps, then the two pillows go onto the bed and the basket slides off.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "game/C_BorderAuto.h"
#include "game/LevelsManagerBase.h"

class C_Blanket;
class C_BedObjMuver;

class C_BedMananger : public LevelsManagerBase {
public:
    engine::Ref<C_BorderAuto> c_borderAuto;
    engine::Ref<C_Blanket> c_blanket;
    std::vector<engine::Ref<C_BedObjMuver>> c_bedObjMuver;  // the last two are the pillows
    engine::Ref<engine::Transform> mh_basket;
    engine::Curve ac_basketMove;  // the basket's local x, 0 out of view to 1 in place
    int _count = 0;               // items not yet placed

    static constexpr int kPillows = 2;
    static constexpr float kBasketSpeed = 0.8f;

    void StartGame() override;
    void AddCount(int id);
    void ActivPillow();

private:
    void PlaceBasket(float step);
    engine::Routine IEStartGame();
    engine::Routine IEWin();
};
