/*
 * Shrinks a cobweb at each wipe while FadeStep allows it, then hands it to TargetGone with the
 * count for the loft manager.
 */
#include "levels/cleaning/C_Spiderweb.h"

#include "engine/core/SceneObject.h"
#include "levels/cleaning/C_CleaningMananger.h"
#include "levels/cleaning/Fade.h"
#include "levels/cleaning/TargetGone.h"

void C_Spiderweb::ApplyScale() {
    mh_spiderweb->SetLocalScale({_scale, _scale, 1.0f});
}

void C_Spiderweb::StartGame() {
    _scale = _startScale;
    ApplyScale();
}

void C_Spiderweb::Clear() {
    if (FadeStep(_scale, kShrinkFloor, kShrinkStep)) {
        // FadeStep works on the number alone, so the transform has to be set afterwards.
        ApplyScale();
        return;
    }
    TargetGone(*this, kStarsZStep, [this] { c_cleaningMananger->AddCount(); });
}
