/*
 * Casts the current pointer position through the UI event system and accepts a hit anywhere in the
 * results, not just the first one.
 */
#include "game/UI_Util.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

bool UI_Util::IsPointerOverUIElement() {
    const int uiLayer = engine::Layers::NameToLayer("UI");
    for (const engine::ui::UiHit& hit :
         engine::ui::EventSystem::Of(engine::world()).RaycastAll(engine::input().pointerPosition()))
        if (hit.layer == uiLayer)
            return true;
    return false;
}
