#include "engine/ui/UiHost.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui::host {

void Connect(World& world, EventSystem& events) {
    (void)world;
    (void)events;
}

Vector2 ScreenPixels(World& world) {
    const Screen& screen = world.screen();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

Vector2 PointerPosition(World& world) {
    (void)world;
    return {0.0f, 0.0f};
}

}  // namespace engine::ui::host
