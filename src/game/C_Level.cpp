#include "game/C_Level.h"

#include <string>

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "game/C_ButtonHause.h"
#include "game/C_DoneRoom.h"
#include "game/C_GameMananger.h"
#include "game/C_HauseMananger.h"
#include "game/C_Particle.h"
#include "game/C_Player.h"
#include "game/C_SaundMananger.h"
#include "game/C_StartAndEndHause.h"
#include "game/PlayerData.h"
#include "game/UI_Util.h"

void C_Level::StartGame() {
    mc_trans = engine::Ref<engine::Transform>(&transform());
    mh_level[0]->SetActive(true);
    mh_level[1]->SetActive(false);
    _clean = false;
    clicked = false;
}

bool C_Level::IsDone() const {
    return PlayerData::IsDoneLevel(e_level);
}

void C_Level::Clear(bool inGame) {
    if (inGame)
        C_Particle::f_ActivParticle(transform().position(), -0.5f);
    _clean = true;
    mh_level[0]->SetActive(false);
    mh_level[1]->SetActive(true);
}

void C_Level::f_Sacle(float _scale) {
    transform().SetLocalScale({_scale, _scale, 1.0f});
}

void C_Level::f_ActivAnimation() {
    c_player->f_ActivAnimation(_idLevel);
}

void C_Level::f_DiactivAnimation() {
    c_player->f_DiactivAnimation();
}

void C_Level::OnPointerUp() {
    ActivLevel();
}

void C_Level::OnDisable() {
    clicked = false;
}

static const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

void C_Level::ActivLevel() {
    if (UI_Util::IsPointerOverUIElement())
        return;
    if (!C_StartAndEndHause::mc_this->doneLoad)
        return;
    if (!C_GameMananger::mc_this->isDoneLoadLevel)
        return;
    // A switch started now would hide the house and end the room-complete sequence it runs.
    if (!C_DoneRoom::m_doneWorkRoom)
        return;
    engine::Log::Info("ActivLevel:" + Name(e_level) + " clean:" + TrueFalse(_clean) +
                      " clicked:" + TrueFalse(clicked));
    if (_clean || clicked)
        return;
    clicked = true;
    answered = false;
    C_SaundMananger::f_ClickSaund(0);
    Base::Ads::AdsManager::ShowInterstitial(engine::Bind(this, &C_Level::OnAdAnswer), Name(e_level), "item",
                                            false);
    Base::FirebaseManager::LogEvent("play_game_" + Name(e_level));
    std::string roomName = C_ButtonHause::mc_this->GetRoomName();
    engine::Log::Info("room name:" + roomName);
    Base::FirebaseManager::LogEvent("play_room_" + roomName);
}

// The first answer of the request starts the task, whatever the ad did. A shown ad answers again when it
// ends; starting the task a second time would run a second screen switch over the first one (its blur
// would stay up over the task), so later answers of the same tap are ignored.
void C_Level::OnAdAnswer(Base::Ads::AdEvent, Base::Ads::AdType) {
    if (answered)
        return;
    answered = true;
    C_HauseMananger::OffAnimations();
    C_GameMananger::f_ChoiseLevel(e_level);
}
