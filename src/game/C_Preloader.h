// The blur overlay that hides the screen while the screen switch changes screens.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

class C_Preloader : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> mh_preloader;
    engine::Ref<engine::SceneObject> mh_preloaderSpriteRenderer;  // not used
    engine::Ref<engine::ui::Image> blur;                          // its colour alpha is the fade

    static inline engine::Ref<C_Preloader> mc_this;

    void f_Init();
    static void f_OnOffPreloader(bool _activ);
    // Blur in and out: the alpha moves by frame time x 0.7 per frame and is not clamped.
    static engine::Routine IEActivPreloader();
    static engine::Routine IEDiactivPreloader();

    static constexpr float kFadeSpeed = 0.7f;
};
