/*
 * Wears a dirt spot away by lowering its alpha at each wipe, then reports it to the table manager
 * under its id.
 */
#include "levels/cleaning/C_MudKithen.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "levels/cleaning/C_TableKithenMananger.h"
#include "levels/cleaning/TargetGone.h"

void C_MudKithen::StartGame() {
    // An empty list keeps the sprite already shown, as there is nothing to pick from.
    if (renewSprite && !ms_sprite.empty())
        mh_SpriteRenderer->SetSprite(
            ms_sprite[static_cast<size_t>(engine::random().Range(0, static_cast<int>(ms_sprite.size())))]);
    _color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    mh_SpriteRenderer->SetColor(_color);
}

void C_MudKithen::Used() {
    _color.a -= kWipeAlpha;
    mh_SpriteRenderer->SetColor(_color);
    // After seven wipes alpha is about 0.3 and the spot stays; the eighth gets past this test only
    // because rounding leaves it just under 0.2.
    if (_color.a >= kGoneBelow)
        return;
    TargetGone(*this, kStarsZStep, [this] { c_tableKithenMananger->AddCount(_id); });
}
