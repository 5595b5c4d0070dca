/*
 * Starts the picture's entry at its start place and reports its placement to the manager.
 */
#include "levels/dragdrop/C_PicturesMover.h"

#include "levels/dragdrop/C_PicturesMananger.h"

void C_PicturesMover::StartGame(engine::Ref<engine::SceneObject> parent) {
    ResetHome(*parent);
    StartEntry();
}

void C_PicturesMover::OnPlaced() {
    c_picturesMananger->AddCount();
}
