#include "engine/ui/UiHost.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/RenderPasses.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui::host {

void Connect(World& world, EventSystem& events) {
    EventSystem* ui = &events;
    world.Service<RenderPasses>().Add(RenderPasses::kUiOrder, "ui canvases", [ui](RenderContext& target) {
        Vector2 size{static_cast<float>(target.width), static_cast<float>(target.height)};
        for (const UiDrawList& list : ui->BuildDrawLists(size)) {
            PaintUi(target.raster, list);
        }
    });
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
