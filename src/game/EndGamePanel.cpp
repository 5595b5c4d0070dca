/*
 * Closes the end-of-game question on either answer: yes clears the progress and reloads the scene,
 * no keeps the finished house and shows the restart button.
 */
#include "game/EndGamePanel.h"

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "game/MainPanel.h"

void EndGamePanel::OnCreate() {
    yesBtn->onClick.AddListener(engine::Bind(this, &EndGamePanel::OnYes));
    noBtn->onClick.AddListener(engine::Bind(this, &EndGamePanel::OnNo));
}

void EndGamePanel::OnYes() {
    sceneObject().SetActive(false);
    MainPanel::RestartHouse();
}

void EndGamePanel::OnNo() {
    sceneObject().SetActive(false);
    mainPanel->ShowRestart();
}
