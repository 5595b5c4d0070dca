/*
 * Drives a character through its skeletal animation if it has one, otherwise through animator
 * triggers. The id given to f_ActivAnimation is remembered and later decides which trigger is
 * reset and which task a tap opens.
 */
#include "game/C_Player.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/C_Level.h"
#include "game/SkeletonAnimUtil.h"

void C_Player::OnCreate() {
    if (anim)
        anim->SetAnimation(0, idleAnimName, true);
}

void C_Player::f_ActivAnimation(int id) {
    _id = id;
    const bool known = id >= 0 && id < static_cast<int>(_iddle.size());
    if (anim) {
        // An empty slot 0 switches the whole table off: the id no longer matters, and a random
        // draw picks the wave or the idle.
        if (_iddle[0].empty()) {
            anim->SetAnimation(0, engine::random().Range(0, 2) == 1 ? "Wave" : idleAnimName, true);
        } else if (known) {
            anim->SetAnimation(0, _iddle[static_cast<size_t>(id)], true);
        }
    } else if (known && mh_animator) {
        mh_animator->SetTrigger(_iddle[static_cast<size_t>(id)]);
    }
}

void C_Player::f_DiactivAnimation() {
    if (anim) {
        anim->SetAnimation(0, idleAnimName, true);
    } else if (mh_animator) {
        // _id comes unchecked from the caller, so the range is tested again before it indexes the
        // table.
        if (_id >= 0 && _id < static_cast<int>(_iddle.size()))
            mh_animator->ResetTrigger(_iddle[static_cast<size_t>(_id)]);
        mh_animator->SetTrigger("Default");
    }
}

void C_Player::OnPointerUp() {
    // Ids count from 1: id 3 opens c_level[2], and id 0 opens nothing. Stopping the animation
    // keeps _id, so a tap still opens the last icon.
    if (_id > 0 && _id <= static_cast<int>(c_level.size()))
        c_level[static_cast<size_t>(_id - 1)]->ActivLevel();
}

void C_Player::f_DiactivPlaer(bool _activ) {
    sceneObject().SetActive(_activ);
}

void C_Player::SetSkin() {
    if (anim)
        SkeletonAnimUtil::BuildAnim(*anim);
}
