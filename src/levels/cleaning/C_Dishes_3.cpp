/*
 * Starts a table dish on a given place and, once it lands, reports it to the table's manager by
 * _id.
 */
#include "levels/cleaning/C_Dishes_3.h"

#include "levels/cleaning/C_TableKithenMananger.h"

void C_Dishes_3::OnCreate() {
    DragMover::OnCreate();
    if (!spriteRenderer)
        spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void C_Dishes_3::StartGame(engine::Ref<engine::SceneObject> place) {
    _startPos = place->transform().position();
    ResetHome(*place);
    firstScale = transform().localScale();
    PopIn();
}

void C_Dishes_3::ShowMarker() {
    if (c_target)
        c_target->ActivGame(spriteRenderer->sprite(), nullptr, {0.0f, 0.0f, 0.0f});
}

void C_Dishes_3::OnPlaced() {
    // Reparented before the report, so whatever AddCount sets off finds the dish already attached.
    transform().SetParent(&mh_parent->transform(), true);
    c_tableKithenMananger->AddCount(_id);
}
