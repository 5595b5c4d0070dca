/*
 * Passes a wipe to the bubble met; an object without C_BubleWindow is ignored.
 */
#include "levels/cleaning/C_RegWindow.h"

#include "levels/cleaning/C_BubleWindow.h"

void C_RegWindow::Wipe(engine::SceneObject& bubble) {
    if (auto* b = bubble.GetComponent<C_BubleWindow>())
        b->ClearBuble();
}
