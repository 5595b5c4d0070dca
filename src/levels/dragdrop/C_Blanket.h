// The bed's blanket: once every loose item is away, three taps walk it from messy to straight; the third
// brings out the pillows.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class C_BedMananger;

class C_Blanket : public engine::Behaviour {
public:
    static constexpr int kStages = 4;

    engine::Ref<C_BedMananger> c_bedMananger;
    engine::Ref<engine::SpriteRenderer> mh_SpriteRenderer;
    std::array<std::shared_ptr<const engine::Sprite>, kStages> ms_sprite{};  // messy to straight
    int _id = 0;
    bool _activ = false;
    std::array<engine::Vector3, kStages> _pos{};  // local position at each stage

    static constexpr float kArrowY = 1.2f;
    static constexpr float kArrowScale = 2.0f;
    static constexpr float kStarsZStep = -0.5f;

    void StartGame();
    void ActivGame();
    void OnPointerDown() override;

private:
    void Show(int stage);
};
