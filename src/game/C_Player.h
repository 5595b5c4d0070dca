// A room character on the house: plays the animation of the icon that pulses, and opens that task on a tap.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/skeleton/SkeletonAnimation.h"

class C_Level;

class C_Player : public engine::Behaviour {
public:
    static constexpr const char* likeAnim = "L_Like";
    static constexpr const char* idleAnimName = "L_Idle";

    engine::Ref<engine::Animator> mh_animator;    // used when there is no skeletal animation
    engine::Ref<engine::SkeletonAnimation> anim;  // may be unset
    std::vector<engine::Ref<C_Level>> c_level;    // c_level[k - 1] is the icon with animation id k
    std::array<std::string, 5> _iddle;            // _iddle_0 .. _iddle_4: animation name or trigger per id

    void OnCreate() override;
    void OnPointerUp() override;

    void f_ActivAnimation(int id);
    void f_DiactivAnimation();
    void f_DiactivPlaer(bool _activ);
    void SetSkin();

    int lastId() const { return _id; }

private:
    int _id = 0;
};
