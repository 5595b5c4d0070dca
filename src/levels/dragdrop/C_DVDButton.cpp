/*
 * Runs the end of the TV task from one button. OnCreate notes the music's volume, StartGame puts
 * it back and disarms the button, and ActivButton arms it. An armed press then starts IEDoneGame,
 * which fades the music and completes the task.
 */
#include "levels/dragdrop/C_DVDButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "game/SoudList.h"
#include "levels/dragdrop/C_TVMananger.h"

void C_DVDButton::OnCreate() {
    // Without the scene's sound list the film plays over the music as it is.
    if (!SoudList::instance || !SoudList::instance->bgSound) {
        engine::Log::Warning("[C_DVDButton] no SoudList music source: the music volume is left alone");
        return;
    }
    mh_BGSaund = SoudList::instance->bgSound;
    bgVolume = mh_BGSaund->volume();
}

void C_DVDButton::StartGame() {
    // A previous run may have left the music faded down, so each start restores the volume noted
    // in OnCreate.
    if (mh_BGSaund)
        mh_BGSaund->SetVolume(bgVolume);
    _activ = false;
    if (mh_particle)
        mh_particle->SetActive(false);
    if (mh_spriteRenderer && ms_sprite[0])
        mh_spriteRenderer->SetSprite(ms_sprite[0]);
}

void C_DVDButton::ActivButton() {
    C_Arrows::mc_this->f_ActivArrow(mh_arrowParent, 1.2f, 2.0f);
    _activ = true;
}

void C_DVDButton::OnPointerDown() {
    engine::Log::Info("DVD button pressed");
    if (!_activ)
        return;
    engine::Log::Info("Click DVD");
    C_SaundMananger::f_ClickSaund(0);
    if (mh_spriteRenderer && ms_sprite[1])
        mh_spriteRenderer->SetSprite(ms_sprite[1]);
    C_Arrows::mc_this->f_DiectivArrow();
    if (mh_particle)
        mh_particle->SetActive(true);
    // Disarmed before the routine starts, so a second press cannot complete the task twice.
    _activ = false;
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Saund));
    StartRoutine("IEDoneGame", IEDoneGame());
}

engine::Routine C_DVDButton::IEDoneGame() {
    if (mh_BGSaund) {
        float v = mh_BGSaund->volume();
        // From volume 1.0 down to 0.2 at 0.8 a second takes about one second; music already at 0.2
        // or lower skips the fade.
        while (v > kFadeTo) {
            co_await engine::NextFrame{};
            v -= kFadeRate * engine::time().delta;
            if (mh_BGSaund)
                mh_BGSaund->SetVolume(v);
        }
    }
    // Counted from the end of the fade, so starting at full volume the task completes about four
    // seconds after the press.
    co_await engine::Seconds{kFilmSeconds};
    c_tvMananger->DoneGame();
    for (const engine::Ref<engine::SceneObject>& light : mh_light)
        if (light)
            light->SetActive(false);
}
