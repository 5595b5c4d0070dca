// The DVD player's button of the TV task: armed once every DVD is in, a press starts the film, turns the
// music down and, three seconds on, completes the task and puts two room lights out.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class C_TVMananger;

class C_DVDButton : public engine::Behaviour {
public:
    engine::Ref<C_TVMananger> c_tvMananger;
    engine::Ref<engine::AudioSource> mh_BGSaund;  // the music, from SoudList when the button is created
    std::array<engine::Ref<engine::SceneObject>, 2> mh_light;
    engine::Ref<engine::SceneObject> mh_particle;
    engine::Ref<engine::SceneObject> mh_arrowParent;
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    std::array<std::shared_ptr<const engine::Sprite>, 2> ms_sprite{};  // idle, pressed
    bool _activ = false;
    float bgVolume = 1.0f;  // the music volume when the button was created

    static constexpr float kFadeTo = 0.2f;
    static constexpr float kFadeRate = 0.8f;
    static constexpr float kFilmSeconds = 3.0f;

    void StartGame();
    void ActivButton();
    void OnPointerDown() override;

protected:
    void OnCreate() override;

private:
    engine::Routine IEDoneGame();
};
