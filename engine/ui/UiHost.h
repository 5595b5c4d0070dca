#pragma once
// Where the UI meets the rest of the engine: the screen size, the pointer, the pointer phase, the
// "is the pointer over UI" seam of the input and the canvas pass of the renderer.
#include "engine/ui/UiTypes.h"

namespace engine {
class World;
}

namespace engine::ui {
class EventSystem;
}

namespace engine::ui::host {

// Registers the event system's pointer phase, its answer to the input's over-UI question and its draw pass.
void Connect(World& world, EventSystem& events);
Vector2 ScreenPixels(World& world);
Vector2 PointerPosition(World& world);

}  // namespace engine::ui::host
