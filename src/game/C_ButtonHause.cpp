/*
 * Scrolls a tall house vertically between its rooms and keeps the side menu, the arrows and the
 * room marker in step with the room chosen. Arrow presses, room taps and finished levels each set
 * _idRoomButton and then go through f_Muve, which aims the scroll curve at that room's pose and
 * starts the scroll routine. m_muveRoom is false during such a scroll and true at rest. StartGame
 * has to run first, since it sets the room id and lets the arrows answer.
 */
#include "game/C_ButtonHause.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "game/C_BorderAuto.h"
#include "game/C_ButtonHauseArrow.h"
#include "game/C_DoneRoom.h"
#include "game/PlayerData.h"
#include "game/PosRoom.h"

void C_ButtonHause::OnCreate() {
    // The rest position is taken once, before IEMenuLeft first moves the menu; read after a slide
    // had begun, it would shift the end point of later slides.
    engine::Vector2 p = menuLeft->anchoredPosition();
    leftMenuLocalPos = {p.x, p.y, 0.0f};
    engine::Log::Info("xxxxxx:" + std::to_string(leftMenuLocalPos.x));
    // The room entries and arrows reach the menu through mc_this, which StartGame sets: until then they
    // stay shut, so the first frames of the scene cannot scroll the house under its intro.
    HideMenuLeft();
    c_upButton->f_ActivButton(false);
    c_downButton->f_ActivButton(false);
}

// Needs an id of at least 1: room 1 uses circle point 0, while id 0 would make at() throw. The
// marker keeps its local z, so only x and y snap to the point.
void C_ButtonHause::PlaceActiveCircle() {
    engine::Transform& circle = *mh_activCircle;
    circle.SetParent(&*mh_circlePoint.at(static_cast<size_t>(_idRoomButton - 1)));
    circle.SetLocalPosition({0.0f, 0.0f, circle.localPosition().z});
}

void C_ButtonHause::StartGame() {
    engine::Log::Info(sceneObject().name());
    if (!mc_this)
        mc_this = engine::Ref<C_ButtonHause>(this);
    _idRoomButton = posRoom->startPlayRoomId;
    c_borderAuto->StartGame();
    if (_idRoomButton > 0)
        PlaceActiveCircle();
    StartRoutine("IEMenuLeft", IEMenuLeft());
    ActiveRoom(_idRoomButton);
    // The house already stands on this room: the menu is at rest and its arrows answer.
    f_OnOffButton();
    m_muveRoom = true;
}

// Menu children run opposite to room ids: id 1 marks child kRoomCount - 1, id 2 the child before
// it. Children without an Image still count as positions.
void C_ButtonHause::ActiveRoom(int id) {
    engine::Transform& menu = menuLeft->transform();
    for (int i = 0; i < menu.childCount(); ++i) {
        engine::ui::Image* image = menu.GetChild(i).GetComponent<engine::ui::Image>();
        if (image)
            image->SetSprite(i == kRoomCount - id ? choosedLevelSp : notChoosedLevelSp);
    }
}

std::string C_ButtonHause::GetRoomName() const {
    if (_idRoomButton != 0 && _idRoomButton <= static_cast<int>(roomNames.size()))
        return roomNames[static_cast<size_t>(_idRoomButton - 1)];
    return {};
}

// The room-complete sequence scrolls the house itself, with its banner over the finished room: the
// player's scrolls wait for it, as icon taps do.
static bool SequenceRunning() {
    return !C_DoneRoom::m_doneWorkRoom;
}

// The target is checked before anything changes, so a press beyond fromRoom or toRoom leaves the
// id and the stored room as they were.
void C_ButtonHause::f_ClikArrow(int _direction) {
    if (!m_muveRoom || SequenceRunning())
        return;
    const int target = _idRoomButton + _direction;
    if (target < fromRoom || target > toRoom)
        return;
    _idRoomButton = target;
    PlayerData::LastPlayRoomId(target);
    f_Muve();
}

void C_ButtonHause::ToRoom(int roomId) {
    if (roomId == _idRoomButton || SequenceRunning())
        return;
    _idRoomButton = roomId;
    PlayerData::LastPlayRoomId(roomId);
    f_Muve();
}

// Takes a zero-based room, so 0 to 4 select ids 1 to 5. With other values the id stays and the
// scroll still plays, towards the current room.
void C_ButtonHause::f_DoneLevel(int idRoom) {
    if (idRoom >= 0 && idRoom <= 4)
        _idRoomButton = idRoom + 1;
    f_Muve();
}

// Key 0 is the house's present height, so a scroll starts without a jump wherever the house
// stands. The id indexes poses directly, with 0 and 6 as the stops beyond rooms 1 and 5.
void C_ButtonHause::SetScrollKeys(int id) {
    ac_scrollMoveY.SetKey(0, 0.0f, mh_room->localPosition().y);
    ac_scrollMoveY.SetKey(1, 1.0f, posRoom->poses.at(static_cast<size_t>(id)));
}

void C_ButtonHause::f_Muve() {
    m_muveRoom = false;
    SetScrollKeys(_idRoomButton);
    StartRoutine("IEMuveRoom", IEMuveRoom());
}

void C_ButtonHause::ReturnLevel() {
    StartRoutine("IEMenuLeft", IEMenuLeft());
}

void C_ButtonHause::HideMenuLeft() {
    menuLeft->sceneObject().SetActive(false);
}

void C_ButtonHause::f_OnOffButton() {
    c_downButton->f_ActivButton(_idRoomButton != 0 && _idRoomButton != fromRoom);
    c_upButton->f_ActivButton(_idRoomButton != 6 && _idRoomButton != toRoom);
}

engine::Routine C_ButtonHause::IEMuveRoom() {
    f_OnOffButton();
    float step = 0.0f;
    ActiveRoom(_idRoomButton);
    while (step < 1.0f) {
        step += engine::time().delta;
        engine::Vector3 p = mh_room->localPosition();
        mh_room->SetLocalPosition({p.x, ac_scrollMoveY.Evaluate(step), p.z});
        co_await engine::NextFrame{};
    }
    // The end stops are only visited: after reaching 6 the id becomes 5 and the house returns to
    // pose 5. This must precede PlaceActiveCircle, which cannot take id 0.
    if (_idRoomButton == 0 || _idRoomButton == 6) {
        _idRoomButton = _idRoomButton == 0 ? 1 : 5;
        SetScrollKeys(_idRoomButton);
        co_await engine::Seconds{kBounceWait};
        step = 0.0f;
        while (step < 1.0f) {
            // Scaling the step makes the return last 1 / kBounceSpeed seconds, so a speed of 2
            // would take half a second.
            step += engine::time().delta * kBounceSpeed;
            engine::Vector3 p = mh_room->localPosition();
            mh_room->SetLocalPosition({p.x, ac_scrollMoveY.Evaluate(step), p.z});
            co_await engine::NextFrame{};
        }
    }
    PlaceActiveCircle();
    f_OnOffButton();
    m_muveRoom = true;
}

engine::Routine C_ButtonHause::IEMenuLeft() {
    menuLeft->sceneObject().SetActive(true);
    float step = 0.0f;
    acMenuleftX.SetKey(0, 0.0f, leftMenuLocalPos.x - kMenuLeftOffset);
    acMenuleftX.SetKey(1, kMenuLeftSeconds, leftMenuLocalPos.x);
    while (step < 1.0f) {
        step += engine::time().delta;
        menuLeft->SetAnchoredPosition({acMenuleftX.Evaluate(step), leftMenuLocalPos.y});
        co_await engine::NextFrame{};
    }
}
