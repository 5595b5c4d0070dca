#pragma once
// What one canvas draws in one frame, in pixels of the target (top-left origin, y down), back to front.
// Building the list needs no rasteriser, so tests can read what would be drawn.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/raster/Raster.h"
#include "engine/render/raster/Shape.h"
#include "engine/render/raster/Text.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Graphic;

struct UiDrawCommand {
    enum class Kind { Fill, Sprite, Text, Custom };
    // Draws a graphic of its own kind (a skeleton in the UI) into `rect` with the tint (alpha applied).
    using Paint = std::function<void(Raster& raster, const PixelRect& rect, const Color& tint)>;
    Kind kind = Kind::Fill;
    const Graphic* graphic = nullptr;
    PixelRect rect;
    Color color = Color::white();  // tint for sprites, fill for fills; text runs carry their own
    std::shared_ptr<const Sprite> sprite;
    bool sliced = false;
    std::vector<TextRun> runs;
    TextStyle style;
    Paint paint;
};

struct UiDrawList {
    Vector2 canvasSize;        // canvas units
    float scaleFactor = 1.0f;  // pixels per canvas unit
    std::vector<UiDrawCommand> commands;

    PixelRect ToPixels(const Rect& canvasRect) const;
};

}  // namespace engine::ui
