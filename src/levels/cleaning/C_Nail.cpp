/*
 * Prepares a nail or a bolt for carrying and puts it into a free mark, with 0 or 1 picking both
 * the carried picture and the one left in the mark.
 */
#include "levels/cleaning/C_Nail.h"

void C_Nail::StartGame() {
    Park();
    Refill(l_allMark, c_markTarget);
}

void C_Nail::ActivGame(int idBolt) {
    _idSprite = idBolt;
    Choose();
    // at() throws for an id other than 0 or 1.
    mh_SpriteRenderer->SetSprite(ms_usedSprite.at(static_cast<std::size_t>(idBolt)));
}

void C_Nail::ActivTargets() {
    ActivAll(l_allMark);
}

void C_Nail::DiactivTargets() {
    DiactivAll(l_allMark);
}

void C_Nail::TakeTarget(engine::SceneObject& target) {
    _usedTarget = target.GetComponent<C_MarkTarget>();
}

bool C_Nail::FillTarget(engine::SceneObject& target, int idBolt) {
    const engine::Ref<C_MarkTarget> mark = TakeFree(l_allMark, _usedTarget, target);
    // Without a free mark nothing is placed and the result is false.
    if (mark)
        mark->Used(ms_markSprite.at(static_cast<std::size_t>(idBolt)), idBolt);
    return mark != nullptr;
}
