// The celebration character: slides into a won task, jumps for joy three times, then the task hands back.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/SkeletonAnimation.h"

class C_PlayerLevelDone : public engine::Behaviour {
public:
    static constexpr const char* happyAnimName = "L_Happy";
    static constexpr const char* idleAnimName = "L_Idle";

    static inline engine::Ref<C_PlayerLevelDone> mc_thic;

    engine::Curve ac_movePlayer;  // the character's x over a step from 0 to 1; key 0 is its start x
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::BoxCollider> mb_collider;
    static inline engine::Ref<engine::Transform> mc_transform;
    static inline bool waitAnim = false;  // nothing reads it

    void OnCreate() override;
    void OnDestroy() override;

    void f_Intit();
    // The celebration; a task creates it on mc_thic and runs it on its own object, waiting for its end.
    engine::Routine IEActivAnimation();
    static void f_OffPlayer();
    void SetSkin();

    int happyCount() const { return happyCnt; }

    static constexpr float kJoySeconds = 3.0f;

private:
    void AnimCompleteHandle(const engine::TrackEntry& entry);

    int happyCnt = 0;
    // Bumped by f_OffPlayer; a celebration of an older generation never finishes.
    static inline int s_generation = 0;
};
