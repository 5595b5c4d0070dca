// One task icon on the house: dirty until its task is won; a tap asks for an ad and then opens the task.
#pragma once

#include <array>

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/E_Level.h"

class C_Player;

class C_Level : public engine::Behaviour {
public:
    E_Level e_level = E_Level::start;
    engine::Ref<C_Player> c_player;
    std::array<engine::Ref<engine::SceneObject>, 2> mh_level;  // [0] dirty picture, [1] clean picture
    int _idLevel = 0;  // the animation id its room character plays while this icon pulses (1 to 4)

    void StartGame();
    bool IsDone() const;
    void Clear(bool inGame);
    void f_Sacle(float _scale);
    void f_ActivAnimation();
    void f_DiactivAnimation();
    void ActivLevel();

    void OnPointerUp() override;
    void OnDisable() override;

    bool clean() const { return _clean; }
    bool isClicked() const { return clicked; }

private:
    void OnAdAnswer(Base::Ads::AdEvent event, Base::Ads::AdType type);

    engine::Ref<engine::Transform> mc_trans;
    bool _clean = false;
    bool clicked = false;
    bool answered = false;  // the current tap's ad request has answered
};
