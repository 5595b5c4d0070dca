/*
 * Publishes the HUD root as a static instance and opens the end-of-game panel when EndGame is
 * posted. OnCreate must run before others go through instance, as LevelsManagerBase does to add a
 * star. The event is heard only while this object is enabled.
 */
#include "game/PanelManager.h"

#include "data/EventDispatcherExtension.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "game/EndGamePanel.h"

void PanelManager::OnCreate() {
    instance = engine::Ref<PanelManager>(this);
}

void PanelManager::OnEnable() {
    Base::EventDispatcherExtension::RegisterListener(this, Base::EventID::EndGame,
                                                     engine::Bind(this, &PanelManager::OnEndGame));
}

void PanelManager::OnDisable() {
    Base::EventDispatcherExtension::RemoveListener(this, Base::EventID::EndGame,
                                                   engine::Bind(this, &PanelManager::OnEndGame));
}

void PanelManager::OnEndGame(engine::Component*, std::any) {
    if (endGamePanel)
        endGamePanel->sceneObject().SetActive(true);
}
