/*
 * Supplies what is particular to a drying dish around the shared mover: the ghost's sprites, the
 * depth of the back part and the report to the panel once placed.
 */
#include "levels/cleaning/C_Dishes_1.h"

#include "engine/core/SceneObject.h"
#include "levels/cleaning/C_DishesPanel.h"

void C_Dishes_1::OnCreate() {
    DragMover::OnCreate();
    if (!spriteRenderer)
        spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void C_Dishes_1::StartGame() {
    ResetHome(*mh_parent);
    if (mh_back) {
        const engine::Vector3 p = mh_back->localPosition();
        mh_back->SetLocalPosition({p.x, p.y, kBackZ});
    }
}

void C_Dishes_1::AcrivDishes(engine::Ref<engine::Transform> pos) {
    SlideTo(pos);
}

void C_Dishes_1::ShowMarker() {
    if (!c_target)
        return;
    std::shared_ptr<const engine::Sprite> back;
    engine::Vector3 backLocal;
    if (mh_back) {
        if (auto* renderer = mh_back->GetComponent<engine::SpriteRenderer>())
            back = renderer->sprite();
        backLocal = mh_back->localPosition();
    }
    // A dish without a back part passes a null sprite and no offset; the back's z is dropped, so
    // only its x and y reach the ghost.
    c_target->ActivGame(spriteRenderer->sprite(), back, {backLocal.x, backLocal.y, 0.0f});
}

// Each later dish's back part lies in front of the earlier ones on the shelf.
void C_Dishes_1::OnUsedStart() {
    if (!mh_back)
        return;
    // With the back at 0.05 and the panel's offset at 0, the first dish ends at 0.048 and the
    // second at 0.046.
    const float dz = c_dishesPanel->ZPos();
    engine::Vector3 p = mh_back->localPosition();
    p.z -= dz;
    mh_back->SetLocalPosition(p);
}

void C_Dishes_1::OnPlaced() {
    c_dishesPanel->NextDishes(_usedPos, engine::Ref<C_Dishes_1>(this));
}
