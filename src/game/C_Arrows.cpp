/*
 * Moves a shared set of arrows between target objects and a holder, with an endless vertical tween
 * while shown. Showing and parking both kill the old tween first, and cnt remembers the last arrow
 * the rotation took.
 */
#include "game/C_Arrows.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweens.h"

void C_Arrows::OnCreate() {
    // A second instance destroys its own object, so mc_this keeps pointing to the first.
    if (mc_this && mc_this.get() != this) {
        engine::Destroy(sceneObject());
        return;
    }
    mc_this = engine::Ref<C_Arrows>(this);
    cnt = 0;
}

void C_Arrows::Show(int index, engine::SceneObject& parrent, float y, float scale) {
    engine::Transform& arrow = *mh_arrow.at(static_cast<std::size_t>(index));
    // An endless yoyo left from an earlier target would go on writing the arrow's y.
    engine::tween::Kill(&arrow);
    arrow.SetParent(parrent.transform(), true);
    arrow.SetLocalScale({scale, scale, 1.0f});
    arrow.SetLocalPosition({0.0f, y, arrow.localPosition().z});
    engine::tween::LocalMoveY(arrow, y - kBob, kBobSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void C_Arrows::Park(int index) {
    engine::Transform& arrow = *mh_arrow[static_cast<std::size_t>(index)];
    engine::tween::Kill(&arrow);
    arrow.SetParent(mh_parentStart.get(), true);
    arrow.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void C_Arrows::f_ActivArrow(engine::Ref<engine::SceneObject> parrent, float y, float scale) {
    if (!parrent)
        return;
    Show(0, *parrent, y, scale);
}

int C_Arrows::ActiveArrowTh(engine::Ref<engine::SceneObject> parrent, float y, float scale) {
    // With 3 arrows and cnt 0, successive calls take 1, 2 and 0, so arrow 0, which f_ActivArrow
    // uses, comes last after a reset.
    cnt = cnt >= static_cast<int>(mh_arrow.size()) - 1 ? 0 : cnt + 1;
    Show(cnt, *parrent, y, scale);
    return cnt;
}

void C_Arrows::DeactiveArrow(int id) {
    if (id < 0 || id >= static_cast<int>(mh_arrow.size()))
        return;
    Park(id);
}

void C_Arrows::f_DiectivArrow() {
    cnt = 0;
    for (int i = 0; i < static_cast<int>(mh_arrow.size()); ++i) Park(i);
}
