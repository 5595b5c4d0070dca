/*
 * Steps an index through the sprite list each time the object is enabled.
 */
#include "game/ShowImageList.h"

#include "engine/core/SceneObject.h"

void ShowImageList::OnCreate() {
    if (!image)
        image = GetComponent<engine::ui::Image>();
}

void ShowImageList::OnEnable() {
    if (sprites.empty())
        return;
    // From -1 the first enable gives 0; with three sprites, 2 is followed by 0 again.
    lastShowIndex = (lastShowIndex + 1) % static_cast<int>(sprites.size());
    if (const auto& sprite = sprites[static_cast<size_t>(lastShowIndex)]; sprite && image)
        image->SetSprite(sprite);
}
