/*
 * Keeps the HUD in step with PlayerData, which holds the star count and both switches; the widgets
 * are redrawn from it after a change. A finished task calls IncReaseStar, whose store posts the
 * event that refreshes the house counter, while the task counter waits for the pulse. The panel
 * listens only between OnEnable and OnDisable, and the methods that show or hide a counter also
 * reread the count.
 */
#include "game/MainPanel.h"

#include <string>

#include "data/EventDispatcherExtension.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/C_SaundMananger.h"
#include "game/PlayerData.h"

void MainPanel::OnCreate() {
    restartBtn->onClick.AddListener(engine::Bind(this, &MainPanel::OnRestart));
    musicBtn->onClick.AddListener(engine::Bind(this, &MainPanel::OnMusic));
    soundBtn->onClick.AddListener(engine::Bind(this, &MainPanel::OnSound));
    chooseCharacterBtn->onClick.AddListener(engine::Bind(this, &MainPanel::OnChooseCharacter));
    ShowMusicSprite();
    ShowSoundSprite();
    // The panel starts in its house state: house counter and switches visible, task counter,
    // restart and dress-up buttons hidden until asked for.
    ShowGameObjects(true);
    ShowStarInLevel(false);
    restartBtn->sceneObject().SetActive(false);
    chooseCharacterBtn->sceneObject().SetActive(false);
}

void MainPanel::OnEnable() {
    Base::EventDispatcherExtension::RegisterListener(this, Base::EventID::ChangeStarAmount,
                                                     engine::Bind(this, &MainPanel::OnChangeStarAmount));
}

void MainPanel::OnDisable() {
    Base::EventDispatcherExtension::RemoveListener(this, Base::EventID::ChangeStarAmount,
                                                   engine::Bind(this, &MainPanel::OnChangeStarAmount));
}

void MainPanel::OnChangeStarAmount(engine::Component*, std::any) {
    starAmountTxt->SetText(std::to_string(PlayerData::StarAmount()));
}

void MainPanel::ShowMusicSprite() {
    engine::Ref<engine::ui::Image>(musicBtn->GetComponent<engine::ui::Image>())
        ->SetSprite(PlayerData::Music() ? musicOnSp : musicOffSp);
}

void MainPanel::ShowSoundSprite() {
    engine::Ref<engine::ui::Image>(soundBtn->GetComponent<engine::ui::Image>())
        ->SetSprite(PlayerData::Sound() ? soundOnSp : soundOffSp);
}

void MainPanel::ShowGameObjects(bool on) {
    musicBtn->sceneObject().SetActive(on);
    soundBtn->sceneObject().SetActive(on);
    ShowStarInMain(on);
}

void MainPanel::ShowStarInMain(bool on) {
    starGo->SetActive(on);
    starAmountTxt->SetText(std::to_string(PlayerData::StarAmount()));
}

void MainPanel::ShowStarInLevel(bool on) {
    starGo2->SetActive(on);
    starAmountTxt2->SetText(std::to_string(PlayerData::StarAmount()));
}

// Restart takes the place of the dress-up button, so the two are not left showing together.
void MainPanel::ShowRestart() {
    restartBtn->sceneObject().SetActive(true);
    chooseCharacterBtn->sceneObject().SetActive(false);
}

// The star is stored at once, so a quit during the pulse keeps it; the pulse only shows it arriving.
void MainPanel::IncReaseStar() {
    // With 4 stars, 5 is stored here and reaches starAmountTxt through the posted event, while
    // starAmountTxt2 still reads 4 until the 0.5 s growth ends.
    PlayerData::StarAmount(PlayerData::StarAmount() + 1);
    engine::tween::Scale(starGo2->transform(), kStarPulseScale, kStarPulseSeconds)
        .OnComplete(engine::Bind(this, &MainPanel::OnStarPulseDone));
}

void MainPanel::OnStarPulseDone() {
    starAmountTxt2->SetText(std::to_string(PlayerData::StarAmount()));
    engine::tween::Scale(starGo2->transform(), 1.0f, kStarPulseSeconds);
}

void MainPanel::ShowHint() {
    // Minus one loops without end; OnChooseCharacter kills the tween through this same transform.
    engine::tween::Scale(chooseCharacterBtn->transform(), kStarPulseScale, kStarPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MainPanel::RestartHouse() {
    // Progress is cleared before the load, so the scene that comes up reads the cleared store.
    PlayerData::RestartGame();
    engine::scenes().LoadScene(engine::scenes().GetActiveScene().name());
}

void MainPanel::OnRestart() {
    sceneObject().SetActive(false);
    RestartHouse();
}

void MainPanel::OnMusic() {
    // The click depends on the sound switch, not on the music switch being flipped.
    if (PlayerData::Sound())
        C_SaundMananger::f_ClickSaund(0);
    PlayerData::Music(!PlayerData::Music());
    ShowMusicSprite();
    if (PlayerData::Music())
        C_SaundMananger::RestartMusic();
    else
        C_SaundMananger::StopMusic();
}

void MainPanel::OnSound() {
    // Tested before the flip: switching sound off still clicks, switching it on is silent.
    if (PlayerData::Sound())
        C_SaundMananger::f_ClickSaund(0);
    PlayerData::Sound(!PlayerData::Sound());
    ShowSoundSprite();
}

void MainPanel::OnChooseCharacter() {
    engine::tween::Kill(&chooseCharacterBtn->transform());
    // Additive loading keeps the gameplay scene loaded meanwhile.
    engine::scenes().LoadScene("DessingRoom", engine::LoadMode::Additive);
}
