// The in-task button that leaves a task without completing it; it slides in at the screen's edge.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

class C_GameMananger;

class C_ReturnButton : public engine::Behaviour {
public:
    engine::Ref<C_GameMananger> c_gameMananger;
    engine::Curve ac_moved;  // keys 0 and 1 are rewritten at every slide
    engine::Ref<engine::ui::RectTransform> btnReturn;

    static inline engine::Ref<C_ReturnButton> mc_thic;

    void OnCreate() override;

    void f_Init();
    void f_ActivButton();
    void f_DiactivButton();
    void OnClicked();  // bound to the button's click in the scene

    bool activ() const { return _activ; }

    static constexpr float kHiddenX = -100.0f;
    static constexpr float kShownX = 160.0f;

private:
    engine::Routine IEActiv();
    engine::Routine IEDiactiv();
    void SetKeys();

    bool _activ = false;
    int _idButton = 0;  // not used
    engine::Vector2 firstAnchoredPosBtnReturn;
};
