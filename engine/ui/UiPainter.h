#pragma once
// Turns a canvas's draw list into pixels.
#include "engine/render/raster/Raster.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

void PaintUi(Raster& raster, const UiDrawList& list);

}  // namespace engine::ui
