// The kitchen table task: a tray slides in and the dishes on the table are dragged onto it; it leaves with
// them and the rag comes to wipe the four dirt spots; the fourth spot wiped wins.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "game/C_BorderAuto.h"
#include "game/LevelsManagerBase.h"

class C_Dishes_3;
class C_RegKithen;
class C_MudKithen;

class C_TableKithenMananger : public LevelsManagerBase {
public:
    static constexpr float kSalverSpeed = 1.5f;
    static constexpr float kSalverStartX = 1.0f;
    static constexpr int kLastSpot = -3;  // the count before the fourth spot's decrement
    static constexpr float kWinWait = 1.0f;

    std::vector<engine::Ref<C_Dishes_3>> c_dishes;
    engine::Ref<C_RegKithen> c_regKithen;
    std::vector<engine::Ref<C_MudKithen>> c_mud;  // index for index with mh_mud
    engine::Ref<C_BorderAuto> c_borderAuto;
    std::vector<engine::Ref<engine::SceneObject>> mh_point;  // the dishes' start places
    std::vector<engine::Ref<engine::SceneObject>> mh_mud;
    engine::Ref<engine::Transform> mh_salver;               // the tray
    engine::Curve ac_salverMover;                           // the tray's local x over its motion
    std::vector<engine::Ref<engine::SceneObject>> l_point;  // start places still free while dealing
    std::vector<engine::Vector3> mudTfs;                    // spot positions still to deal
    int _count = 0;  // dishes still to place, then (below zero) spots wiped

    void StartGame() override;
    // A dish has landed on the tray or a spot is wiped away.
    void AddCount(int id);

private:
    void ShuffleMud();
    void DealDishes();
    void ApplySalver(float step);
    engine::Routine IESalverStart();
    engine::Routine IESalverDone();
    engine::Routine IEWin();
};
