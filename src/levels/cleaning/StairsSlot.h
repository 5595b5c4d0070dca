// What a step slot and a fastener mark of the stairs share: a picture that blinks between two alphas while
// it is offered as a drop target.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class StairsSlot : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    engine::Color _color{1, 1, 1, 1};

    // Starts the blink (IEActiv).
    void Reloaded();

protected:
    // The blink runs down to `low` and up to `high`, over and over.
    virtual float blinkLow() const = 0;
    virtual float blinkHigh() const = 0;

    // Opaque white; with the given picture (none for null).
    void Opaque();
    void Show(std::shared_ptr<const engine::Sprite> sprite);
    void StopBlink();

private:
    float Alpha() const;
    void AddAlpha(float change);
};
