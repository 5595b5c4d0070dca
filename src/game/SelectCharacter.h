// The character selection before the house: a new player picks one of three animals (or gets a random
// one after a while); a player who has chosen passes straight on to the gameplay scene.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

class SelectCharacter : public engine::Behaviour {
public:
    static constexpr float kAutoPickSeconds = 20.0f;

    std::string sceneGamePlayName = "Game";
    engine::Ref<engine::SceneObject> loading;
    engine::Ref<engine::SkeletonGraphic> kitten, panda, shiba;
    engine::Ref<engine::ui::Button> kittenBtn, pandaBtn, shibaBtn;
    bool touched = false;  // a character has been chosen

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnKitten() { Pick(kitten, "Kitten"); }
    void OnPanda() { Pick(panda, "Panda"); }
    void OnShiba() { Pick(shiba, "Shiba"); }
    void Pick(const engine::Ref<engine::SkeletonGraphic>& preview, const std::string& character);
    void AnimCompleteHandle(const engine::TrackEntry& entry);
    engine::Routine IEAutoPick();
};
