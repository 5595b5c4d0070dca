// A dirty dish of the washing stage: it slides into the sink, is soaped and rinsed there, and once clean
// is dragged onto the character's paw.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class C_DishesMananger;
class C_WispMover;

class C_Dishes_0 : public engine::Behaviour {
public:
    static constexpr float kSlideSpeed = 1.0f;
    static constexpr float kReturnSpeed = 2.0f;
    static constexpr float kDoneSpeed = 1.0f;
    static constexpr float kRayLength = 10.0f;

    engine::Ref<C_DishesMananger> c_dishesMananger;
    engine::Ref<C_WispMover> c_wispMover;
    std::array<engine::Ref<engine::SpriteRenderer>, 2> mh_mudSpriteRenderer;  // two dirt layers
    std::vector<std::shared_ptr<const engine::Sprite>> ms_mudSprite_0;
    std::vector<std::shared_ptr<const engine::Sprite>> ms_mudSprite_1;
    engine::Curve ac_startMove;  // local x while sliding in; key 0 is its resting x
    engine::Curve ac_returnX;    // local x and y flying back into the sink
    engine::Curve ac_returnY;
    engine::Curve ac_usedY;  // local y after the paw took it
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _clear = false;  // washed: may be dragged to the paw
    float firstLocalX = 0.0f;

    void OnCreate() override;

    // Back at its resting point, dirty with random dirt, not clear.
    void StartGame();
    // Slides into the sink; the sponge waits for it.
    void ActivGame();
    // Shows it clean.
    void Used();

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

private:
    void ApplySlide(float step);
    void ApplyReturn(float step);
    void ApplyDone(float step);
    engine::Routine IEActivGame();
    engine::Routine IEReturn();
    engine::Routine IEDone();
};
