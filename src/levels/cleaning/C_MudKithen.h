// A dirt spot on the kitchen table: every wipe of the rag fades it a little, and it goes with a star burst
// once nearly gone.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class C_TableKithenMananger;

class C_MudKithen : public engine::Behaviour {
public:
    static constexpr float kWipeAlpha = 0.1f;  // off per accepted wipe
    static constexpr float kGoneBelow = 0.2f;  // in float the 8th wipe leaves 0.19999993
    static constexpr float kStarsZStep = -0.1f;

    engine::Ref<C_TableKithenMananger> c_tableKithenMananger;
    engine::Ref<engine::SpriteRenderer> mh_SpriteRenderer;
    std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    int _id = 0;
    bool renewSprite = false;  // a new random sprite at each start

    void StartGame();
    // One wipe.
    void Used();
};
