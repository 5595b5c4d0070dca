/*
 * Plugs the event system into input, the frame phases and the renderer through callbacks, and
 * answers questions about screen size and pointer position.
 */
#include "engine/ui/UiHost.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPasses.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui::host {

void Connect(World& world, EventSystem& events) {
    // The callbacks below keep these raw pointers, so the event system and the input must outlive
    // their registrations.
    EventSystem* ui = &events;
    Input* input = &world.Service<Input>();
    input->SetPointerOverUIQuery([ui] { return ui->IsPointerOverUI(); });
    // Before the collider dispatch (order 0) of the same phase.
    world.phases().Add(Phase::Pointer, -10, "ui events", [ui, input] {
        ui->ProcessPointer(
            {input->pointerPosition(), input->pointerDown(), input->pointerHeld(), input->pointerUp()});
    });
    world.Service<RenderPasses>().Add(RenderPasses::kUiOrder, "ui canvases", [ui](RenderContext& target) {
        // The lists are built for the size of the target being drawn, not for the screen size, and
        // anew on each run of the pass.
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
    return world.Service<Input>().pointerPosition();
}

}  // namespace engine::ui::host
