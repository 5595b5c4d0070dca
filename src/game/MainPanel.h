// The HUD panel: star counters for the house and the tasks, music and sound switches, restart and the
// button that opens the dress-up screen.
#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MainPanel : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> restartBtn;
    engine::Ref<engine::ui::Button> musicBtn;
    std::shared_ptr<const engine::Sprite> musicOnSp, musicOffSp;
    engine::Ref<engine::ui::Button> soundBtn;
    std::shared_ptr<const engine::Sprite> soundOnSp, soundOffSp;
    engine::Ref<engine::SceneObject> starGo;
    engine::Ref<engine::ui::Text> starAmountTxt;
    engine::Ref<engine::SceneObject> starGo2;
    engine::Ref<engine::ui::Text> starAmountTxt2;
    engine::Ref<engine::ui::Button> chooseCharacterBtn;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowGameObjects(bool on);
    void ShowStarInMain(bool on);
    void ShowStarInLevel(bool on);
    void ShowRestart();
    void IncReaseStar();
    void ShowHint();
    // Clears the house progress and reloads the active scene (restart button, end-of-game "yes").
    static void RestartHouse();

    static constexpr float kStarPulseScale = 1.2f;
    static constexpr float kStarPulseSeconds = 0.5f;

private:
    void OnChangeStarAmount(engine::Component* sender, std::any parameter);
    void OnRestart();
    void OnMusic();
    void OnSound();
    void OnChooseCharacter();
    void OnStarPulseDone();
    void ShowMusicSprite();
    void ShowSoundSprite();
};
