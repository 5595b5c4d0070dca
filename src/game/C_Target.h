// Blinking marker that shows where a dragged prop belongs and hands out its drop positions one by one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class C_Target : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> mh_target;
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer_2;  // optional back sprite
    engine::Color _color{1, 1, 1, 1};
    int _indexPos = 0;
    std::vector<engine::Vector3> pos;  // drop positions, local to mh_target's parent
    bool myself = false;               // show and hide the marker sprite's own object

    void StartGame();
    void ActivGame(std::shared_ptr<const engine::Sprite> sprite, std::shared_ptr<const engine::Sprite> backSp,
                   engine::Vector3 backLocal);
    void DiactiGame();
    // The drop spot now; then moves on to the next position, staying at the last.
    engine::Vector3 ChangePos();

    static constexpr float kLow = 0.2f;
    static constexpr float kHigh = 0.6f;

private:
    engine::SceneObject& Marker() const;
    float Alpha() const;
    void AddAlpha(float change);
    engine::Routine IEActiv();
};
