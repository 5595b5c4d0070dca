/*
 * Fades the blur image by changing its alpha a little each frame and holds no other fade state.
 * The alpha is read back from the image every time, so a fade goes on from wherever the last one
 * left it. The static calls need f_Init first.
 */
#include "game/C_Preloader.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void C_Preloader::f_Init() {
    if (!mc_this)
        mc_this = engine::Ref<C_Preloader>(this);
}

void C_Preloader::f_OnOffPreloader(bool _activ) {
    mc_this->mh_preloader->SetActive(_activ);
}

engine::Routine C_Preloader::IEActivPreloader() {
    mc_this->blur->sceneObject().SetActive(true);
    for (;;) {
        engine::ui::Image& image = *mc_this->blur;
        engine::Color c = image.color();
        if (!(c.a < 1.0f))
            break;
        // A full fade from 0 to 1 takes 1 / 0.7, about 1.4 seconds.
        c.a += engine::time().delta * kFadeSpeed;
        image.SetColor(c);
        co_await engine::NextFrame{};
    }
}

engine::Routine C_Preloader::IEDiactivPreloader() {
    for (;;) {
        engine::ui::Image& image = *mc_this->blur;
        engine::Color c = image.color();
        if (!(c.a > 0.0f))
            break;
        c.a -= engine::time().delta * kFadeSpeed;
        image.SetColor(c);
        co_await engine::NextFrame{};
    }
    // Switched off only once the alpha has reached zero, so the blur does not vanish halfway.
    mc_this->blur->sceneObject().SetActive(false);
}
