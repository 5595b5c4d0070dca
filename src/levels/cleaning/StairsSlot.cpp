/*
 * Drives the blink of a drop target through _color, which holds the current alpha and is copied to
 * the renderer at each change.
 */
#include "levels/cleaning/StairsSlot.h"

#include "game/AlphaBlink.h"

void StairsSlot::Reloaded() {
    StartRoutine("IEActiv", AlphaBlink(engine::Bind(this, &StairsSlot::Alpha),
                                       engine::Bind(this, &StairsSlot::AddAlpha), blinkLow(), blinkHigh()));
}

// Does not end a running blink, which would go on changing the alpha from 1; StopBlink does that.
void StairsSlot::Opaque() {
    _color = engine::Color(1, 1, 1, 1);
    mh_spriteRenderer->SetColor(_color);
}

void StairsSlot::Show(std::shared_ptr<const engine::Sprite> sprite) {
    Opaque();
    mh_spriteRenderer->SetSprite(std::move(sprite));
}

void StairsSlot::StopBlink() {
    StopRoutine("IEActiv");
}

float StairsSlot::Alpha() const {
    return _color.a;
}

void StairsSlot::AddAlpha(float change) {
    _color.a += change;
    mh_spriteRenderer->SetColor(_color);
}
