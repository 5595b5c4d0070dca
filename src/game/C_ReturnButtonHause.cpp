/*
 * Loads scene 0 on the press itself, without waiting for the release.
 */
#include "game/C_ReturnButtonHause.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

void C_ReturnButtonHause::OnPointerDown() {
    engine::scenes().LoadScene(0);
}
