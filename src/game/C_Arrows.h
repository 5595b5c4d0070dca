// The bobbing hint arrows: one single arrow or a rotation over several, parked under a holder when unused.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"

class C_Arrows : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> mh_arrow;
    engine::Ref<engine::Transform> mh_parentStart;
    engine::Curve ac_activ;  // authored, not used
    static inline engine::Ref<C_Arrows> mc_this;
    int cnt = 0;

    // Arrow 0 on parrent at local y, bobbing down 0.2 and back every 0.7 s.
    void f_ActivArrow(engine::Ref<engine::SceneObject> parrent, float y, float scale);
    // The next arrow after the last one taken (wrapping), shown as in f_ActivArrow; returns its index.
    int ActiveArrowTh(engine::Ref<engine::SceneObject> parrent, float y, float scale);
    void DeactiveArrow(int id);
    void f_DiectivArrow();

    static constexpr float kBob = 0.2f;
    static constexpr float kBobSeconds = 0.7f;

protected:
    void OnCreate() override;

private:
    void Show(int index, engine::SceneObject& parrent, float y, float scale);
    void Park(int index);
};
