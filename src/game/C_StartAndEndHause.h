// The house intro (a slide from a fixed height to the last visited room) and the end-of-game outro.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"

class C_Level;
class PosRoom;

class C_StartAndEndHause : public engine::Behaviour {
public:
    engine::Curve ac_MuveHause;  // the house height over a step from 0 to 1
    engine::Ref<engine::Transform> mh_hause;
    float startY = 0.0f;  // not used
    engine::Ref<PosRoom> posRoom;
    std::array<engine::Ref<engine::SceneObject>, 5> mh_players;
    bool doneLoad = false;  // the intro is over and icons may be tapped
    std::vector<engine::Ref<C_Level>> c_Levels;

    static inline engine::Ref<C_StartAndEndHause> mc_this;

    void f_Init();
    void f_StartGame();
    void CheckStart();
    void f_DoneGame();

private:
    engine::Routine IEStartGame();
    engine::Routine IEDoneGame();
    void HidePlayers();
};
