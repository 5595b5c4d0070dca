/*
 * Replays a draw list in order, so later commands paint over earlier ones.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/SpriteDrawing.h"

namespace engine::ui {

void PaintUi(Raster& raster, const UiDrawList& list) {
    for (const UiDrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
            case UiDrawCommand::Kind::Fill:
                raster.FillRect(cmd.rect, ToRgba(cmd.color));
                break;
            case UiDrawCommand::Kind::Sprite:
                // A command without a sprite draws nothing.
                if (cmd.sprite) {
                    DrawSpriteInRect(raster, *cmd.sprite, cmd.rect, cmd.color, cmd.sliced,
                                     cmd.sprite->pixelsPerUnit * list.scaleFactor);
                }
                break;
            case UiDrawCommand::Kind::Text:
                // The colours come from the runs; cmd.color is not used for text.
                DrawText(raster, cmd.runs, cmd.style, cmd.rect);
                break;
            case UiDrawCommand::Kind::Custom:
                // Calling an empty std::function would throw.
                if (cmd.paint) {
                    cmd.paint(raster, cmd.rect, cmd.color);
                }
                break;
        }
    }
}

}  // namespace engine::ui
