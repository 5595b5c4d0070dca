/*
 * Lowers a dirt spot's alpha at each sweep while FadeStep allows it, then hands the spot to
 * TargetGone with the count for the loft manager.
 */
#include "levels/cleaning/C_MudCleaning.h"

#include "engine/core/SceneObject.h"
#include "levels/cleaning/C_CleaningMananger.h"
#include "levels/cleaning/Fade.h"
#include "levels/cleaning/TargetGone.h"

void C_MudCleaning::StartGame() {
    _color = engine::Color(1, 1, 1, 1);
    mh_spriteRenderer->SetColor(_color);
}

void C_MudCleaning::Clear() {
    if (FadeStep(_color.a, kFadeFloor, kFadeStep)) {
        // FadeStep gets only the alpha, so the renderer needs the new colour here.
        mh_spriteRenderer->SetColor(_color);
        return;
    }
    TargetGone(*this, kStarsZStep, [this] { c_cleaningMananger->AddCount(); });
}
