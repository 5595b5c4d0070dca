/*
 * Starts a DVD on its place and switches its sprite as it is handled, then reports the placement.
 */
#include "levels/dragdrop/C_DVDMover.h"

#include "levels/dragdrop/C_TVMananger.h"

void C_DVDMover::StartGame(engine::Ref<engine::SceneObject> parent, int id) {
    ResetHome(*parent);
    ShowSprite(id);
    _id = id;
    PopIn();
}

void C_DVDMover::ShowSprite(int index) {
    // at() throws for an index outside 0 to 2; an empty entry leaves the current picture.
    const auto& sprite = ms_Sprite.at(static_cast<std::size_t>(index));
    if (mh_SpriteRenderer && sprite)
        mh_SpriteRenderer->SetSprite(sprite);
}

void C_DVDMover::OnPlaced() {
    c_tvMananger->Count();
}
