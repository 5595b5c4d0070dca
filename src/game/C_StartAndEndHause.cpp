/*
 * Moves the house along a two-key height curve. The intro runs the curve forward and then selects
 * the hauseStart level, while the outro runs it backward and then loads scene 0. f_Init writes
 * both keys, so it has to come before either slide.
 */
#include "game/C_StartAndEndHause.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/C_GameMananger.h"
#include "game/C_Level.h"
#include "game/C_Particle.h"
#include "game/C_Preloader.h"
#include "game/C_SaundMananger.h"
#include "game/PosRoom.h"

void C_StartAndEndHause::f_Init() {
    doneLoad = false;
    if (!mc_this)
        mc_this = engine::Ref<C_StartAndEndHause>(this);
    ac_MuveHause.SetKey(0, 0.0f, posRoom->GetPosMoveFromRoom());
    ac_MuveHause.SetKey(1, 1.0f, posRoom->GetPosStartRoom());
    f_StartGame();
    CheckStart();
}

void C_StartAndEndHause::HidePlayers() {
    for (auto& player : mh_players) player->SetActive(false);
}

void C_StartAndEndHause::f_StartGame() {
    mh_hause->SetLocalPosition({0.0f, posRoom->GetPosMoveFromRoom(), 0.0f});
    HidePlayers();
    // With equal heights there is nothing to slide, so the level is chosen and doneLoad set within
    // this same call.
    if (posRoom->GetPosStartRoom() != posRoom->GetPosMoveFromRoom()) {
        StartRoutine("IEStartGame", IEStartGame());
    } else {
        C_GameMananger::f_ChoiseLevel(E_Level::hauseStart);
        doneLoad = true;
    }
}

void C_StartAndEndHause::CheckStart() {
    for (auto& icon : c_Levels)
        if (icon->IsDone())
            icon->Clear(false);
}

void C_StartAndEndHause::f_DoneGame() {
    mh_hause->SetLocalPosition({0.0f, 0.0f, 0.0f});
    HidePlayers();
    StartRoutine("IEDoneGame", IEDoneGame());
}

engine::Routine C_StartAndEndHause::IEStartGame() {
    C_SaundMananger::f_SaundLevelLong(10, 0.4f);
    // The floor of 1 keeps the rate above zero for room 0, where step would otherwise never reach
    // 1. Room 3 gives 0.45 per second, about 2.2 seconds in all; rooms 0 and 1 take about 6.7.
    const float rooms = static_cast<float>(std::max(1, PosRoom::RestoredRoomId()));
    float step = 0.0f;
    while (step < 1.0f) {
        step += engine::time().delta * 0.15f * rooms;
        if (mh_hause->localPosition().y > -8.0f)
            C_SaundMananger::f_SaundLongDone();
        mh_hause->SetLocalPosition({0.0f, ac_MuveHause.Evaluate(step), 0.0f});
        co_await engine::NextFrame{};
    }
    C_GameMananger::f_ChoiseLevel(E_Level::hauseStart);
    doneLoad = true;
}

engine::Routine C_StartAndEndHause::IEDoneGame() {
    C_Particle::f_NextLevel();
    float step = 1.0f;
    // Counting down reads the intro's curve in reverse, at a fixed rate that ignores the room
    // number.
    while (step > 0.0f) {
        step -= engine::time().delta * 0.15f;
        mh_hause->SetLocalPosition({0.0f, ac_MuveHause.Evaluate(step), 0.0f});
        co_await engine::NextFrame{};
    }
    C_Particle::f_NextLevel();
    co_await C_Preloader::IEActivPreloader();
    engine::scenes().LoadScene(0);
}
