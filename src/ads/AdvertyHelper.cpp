/*
 * Carries the player's choice to hide in-game ads from a toggle to whoever listens. One
 * AdvertyHelper survives scene changes and turns each toggle change into a static flag and an
 * event. Each AdvertyGO subscribes to that event when created, unsubscribes when destroyed, and
 * destroys its object when enabled or notified. DOInit waits for the game data and a game state
 * before it hooks the state event.
 */
#include "ads/AdvertyHelper.h"

#include "Base/GameStateManager.h"
#include "data/DataManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Toggle.h"

namespace Base::Ads {

bool AdvertyHelper::IsHideAdInGame = false;
engine::Event<bool> AdvertyHelper::OnHideAdInGameChanged;
std::string AdvertyHelper::apiKey = "api-key-placeholder";
engine::Ref<engine::Camera> AdvertyHelper::gameCamera;
bool AdvertyHelper::IsInit = false;
engine::Ref<AdvertyHelper> AdvertyHelper::instance;

void AdvertyHelper::OnCreate() {
    try {
        // The first helper stays; a later copy destroys its own object and leaves the toggle
        // unwired.
        if (instance) {
            engine::Destroy(sceneObject());
            return;
        }
        instance = this;
        engine::DontDestroyOnLoad(sceneObject());
        if (hideAdInGameToggle) {
            // The toggle is set silently and the event raised by hand, so listeners hear the
            // current value once, before OnToggle is attached.
            hideAdInGameToggle->SetIsOnWithoutNotify(IsHideAdInGame);
            OnHideAdInGameChanged.Raise(IsHideAdInGame);
            hideAdInGameToggle->onValueChanged.AddListener(engine::Bind(this, &AdvertyHelper::OnToggle));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(TAG) + "Exception: " + e.what());
    }
}

void AdvertyHelper::OnStart() {
    if (autoInit) {
        StartRoutine(DOInit());
    }
}

void AdvertyHelper::OnToggle(bool on) {
    IsHideAdInGame = on;
    OnHideAdInGameChanged.Raise(on);
}

engine::Routine AdvertyHelper::DOInit() {
    if (!instance || IsInit) {
        co_return;
    }
    // Without autoInit the wait is skipped, and the config is judged as it stands at the call.
    if (instance->autoInit) {
        while (!DataManager::IsLoaded || GameStateManager::CurrentState() == GameState::None) {
            co_await engine::NextFrame{};
        }
    }
    // A missing config counts as permission; only a loaded one with adUseInPlay off prevents the
    // hook.
    if (!DataManager::GameConfig || DataManager::GameConfig->adUseInPlay) {
        // Never unsubscribed and IsInit never set: every run subscribes once more (the handler does nothing).
        GameStateManager::OnGameStateChanged.Add(&AdvertyHelper::OnGameStateChanged);
    }
}

void AdvertyHelper::OnGameStateChanged(GameState, GameState, std::any) {}

void AdvertyGO::OnCreate() {
    AdvertyHelper::OnHideAdInGameChanged.Add(engine::Bind(this, &AdvertyGO::OnHideChanged));
}

void AdvertyGO::OnEnable() {
    engine::Destroy(sceneObject());
}

void AdvertyGO::OnDestroy() {
    AdvertyHelper::OnHideAdInGameChanged.Remove(engine::Bind(this, &AdvertyGO::OnHideChanged));
}

// The value is ignored, so switching the ads back on removes the placeholder as well.
void AdvertyGO::OnHideChanged(bool) {
    engine::Destroy(sceneObject());
}

}  // namespace Base::Ads
