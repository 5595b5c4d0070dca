/*
 * Swaps the button's sprite; a button without an Image is left alone.
 */
#include "game/DessingTab.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void DessingTab::On(bool isOn) {
    if (auto* image = button->GetComponent<engine::ui::Image>())
        image->SetSprite(isOn ? onSp : offSp);
}
