/*
 * Runs the choice of an animal and the way on to the gameplay scene. For a first choice, a button
 * press or the timed auto-pick invoking the same button ends in Pick, which stores the character
 * and starts the happy animation; the end of that animation loads the scene. Otherwise OnStart
 * loads the scene at once.
 */
#include "game/SelectCharacter.h"

#include "data/DataManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/DressingData.h"
#include "game/PlayerData.h"

void SelectCharacter::OnCreate() {
    kitten->SetAnimation(0, "C_Char", true);
    panda->SetAnimation(0, "L_Idle", true);
    shiba->SetAnimation(0, "L_Like", true);
    kittenBtn->onClick.AddListener(engine::Bind(this, &SelectCharacter::OnKitten));
    pandaBtn->onClick.AddListener(engine::Bind(this, &SelectCharacter::OnPanda));
    shibaBtn->onClick.AddListener(engine::Bind(this, &SelectCharacter::OnShiba));
    for (auto* preview : {&kitten, &panda, &shiba})
        (*preview)->complete.Add(engine::Bind(this, &SelectCharacter::AnimCompleteHandle));
}

void SelectCharacter::OnDestroy() {
    for (auto* preview : {&kitten, &panda, &shiba})
        if (*preview)
            (*preview)->complete.Remove(engine::Bind(this, &SelectCharacter::AnimCompleteHandle));
}

void SelectCharacter::OnStart() {
    if (Base::DataManager::GameConfig && Base::DataManager::GameConfig->restartOnOpenGame)
        PlayerData::RestartGameOnOpen();
    if (PlayerData::IsFirstChooseCharacter()) {
        loading->SetActive(false);
        StartRoutine("IEAutoPick", IEAutoPick());
        return;
    }
    if (!PlayerData::DefaultCharacter().empty()) {
        DressingData::SetPickedCharacter(PlayerData::DefaultCharacter());
        PlayerData::DefaultCharacter("");
    }
    engine::scenes().LoadScene(sceneGamePlayName);
}

void SelectCharacter::Pick(const engine::Ref<engine::SkeletonGraphic>& preview,
                           const std::string& character) {
    // The first pick wins. A press does not stop the auto-pick routine, so its later Invoke has to
    // end here instead of changing the character and restarting the animation.
    if (touched)
        return;
    touched = true;
    preview->SetAnimation(0, "L_Happy", false);
    DressingData::SetPickedCharacter(character);
    PlayerData::IsFirstChooseCharacter(false);
}

void SelectCharacter::AnimCompleteHandle(const engine::TrackEntry& entry) {
    // The handler hears every animation of the previews, so the name check keeps the looped ones
    // from OnCreate from loading the scene.
    if (entry.AnimationName() == "L_Happy")
        engine::scenes().LoadScene(sceneGamePlayName);
}

engine::Routine SelectCharacter::IEAutoPick() {
    co_await engine::Seconds{kAutoPickSeconds};
    // 1 is the panda, 2 the shiba and the rest the kitten. Going through onClick runs the same
    // listeners as a real press.
    switch (engine::random().Range(0, 3)) {
        case 1:
            pandaBtn->onClick.Invoke();
            break;
        case 2:
            shibaBtn->onClick.Invoke();
            break;
        default:
            kittenBtn->onClick.Invoke();
            break;
    }
}
