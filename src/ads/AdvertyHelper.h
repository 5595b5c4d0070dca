// The glue of in-game ad placements: a player's switch for hiding them, an initialisation that hooks the
// game states, and placeholders that remove themselves. No in-game ad is ever placed.
#pragma once

#include <any>
#include <string>

#include "Base/GameState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Toggle;
}

namespace Base::Ads {

class AdvertyHelper : public engine::Behaviour {
public:
    bool autoInit = false;
    std::string androidKey;
    std::string iphoneKey;
    bool isLazyLoadAllowed = true;
    engine::Ref<engine::ui::Toggle> hideAdInGameToggle;

    static bool IsHideAdInGame;
    using OnDelegateChanged = engine::Delegate<void(bool)>;
    static engine::Event<bool> OnHideAdInGameChanged;
    static std::string apiKey;
    static constexpr const char* TAG = "[ADVERTY] ";
    static engine::Ref<engine::Camera> gameCamera;
    static bool IsInit;
    static engine::Ref<AdvertyHelper> instance;

    static engine::Routine DOInit();
    static void UpdateCamera(engine::Camera* camera = nullptr) { (void)camera; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnToggle(bool on);
    static void OnGameStateChanged(GameState current, GameState last, std::any data);
};

// An in-game ad placeholder: it removes itself the moment it is enabled or the hide switch changes.
class AdvertyGO : public engine::Behaviour {
public:
    bool destroyIfDontUse = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnHideChanged(bool hide);
};

}  // namespace Base::Ads
