// The room scroll menu: moves the house room by room, with two arrows, a column of room entries on the
// left and a row of circle points; it also names the room the player stands on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

class C_BorderAuto;
class C_ButtonHauseArrow;
class PosRoom;

class C_ButtonHause : public engine::Behaviour {
public:
    engine::Ref<C_BorderAuto> c_borderAuto;
    engine::Ref<C_ButtonHauseArrow> c_upButton, c_downButton;
    std::vector<engine::Ref<engine::Transform>> mh_circlePoint;  // by room-menu id - 1
    engine::Ref<engine::Transform> mh_activCircle;
    engine::Ref<engine::Transform> mh_room;  // the house
    engine::Curve ac_scrollMoveY;
    int _idRoomButton = 1;
    engine::Ref<PosRoom> posRoom;
    std::vector<std::string> roomNames;
    bool m_muveRoom = false;
    int fromRoom = 1, toRoom = 5;
    engine::Ref<engine::ui::RectTransform> menuLeft;  // children: room entries, top one first
    std::shared_ptr<const engine::Sprite> choosedLevelSp, notChoosedLevelSp;
    engine::Curve acMenuleftX;

    static inline engine::Ref<C_ButtonHause> mc_this;

    void OnCreate() override;

    void StartGame();
    void ActiveRoom(int id);
    std::string GetRoomName() const;
    void f_ClikArrow(int _direction);
    void ToRoom(int roomId);
    void f_DoneLevel(int idRoom);
    void f_Muve();
    void ReturnLevel();
    void HideMenuLeft();
    void f_OnOffButton();

    static constexpr float kMenuLeftOffset = 300.0f;
    static constexpr float kMenuLeftSeconds = 0.7f;
    static constexpr float kBounceWait = 0.7f;
    static constexpr float kBounceSpeed = 1.5f;

private:
    engine::Routine IEMuveRoom();
    engine::Routine IEMenuLeft();
    void SetScrollKeys(int id);
    void PlaceActiveCircle();

    engine::Vector3 leftMenuLocalPos;
};
