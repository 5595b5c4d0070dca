/*
 * Supplies the nail and bolt side of the carrier: the id given to ActivGame decides both the
 * carried picture and what the target mark receives.
 */
#include "levels/cleaning/C_Nail.h"

#include <algorithm>

void C_Nail::StartGame() {
    Park();
    Refill(l_allMark, c_markTarget);
}

void C_Nail::ActivGame(int idBolt) {
    _idSprite = idBolt;
    Choose();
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

void C_Nail::FillTarget() {
    _usedTarget->Used(ms_markSprite[static_cast<std::size_t>(_idSprite)], _idSprite);
    // Once filled, the mark leaves the empty ones, so ActivTargets and DiactivTargets no longer
    // reach it.
    std::erase(l_allMark, _usedTarget);
    _usedTarget = nullptr;
}
