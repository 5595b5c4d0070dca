#include "SkeletonGraphic.h"

#include "engine/skeleton/SkeletonDrawing.h"

namespace engine {

void SkeletonGraphic::OnAttached() {
    ui::Graphic::OnAttached();
    RegisterAnimated(world(), *this);
}

void SkeletonGraphic::OnDetached() {
    UnregisterAnimated(world(), *this);
}

void SkeletonGraphic::Draw(ui::UiDrawList& list, float alpha) const {
    // The list is drawn later in the frame: it carries a copy of the pose, not this graphic.
    DrawCustom(
        list, alpha,
        [pose = skeleton(), entry = GetCurrent(0)](Raster& raster, const PixelRect& rect, const Color& tint) {
            DrawSkeletonInRect(raster, pose, entry.get(), rect, tint);
        });
}

}  // namespace engine
