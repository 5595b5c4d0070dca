/*
 * Supplies what graphics share: the UI layer on attaching, a hit test against the rectangle in
 * canvas units, and the queuing of custom painting as a draw command in pixels.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

void Graphic::OnAttached() {
    RectOf(sceneObject());
    if (sceneObject().layer() == Layers::Default) {
        sceneObject().SetLayer(Layers::UI);
    }
}

RectTransform& Graphic::rectTransform() const {
    return RectOf(sceneObject());
}

Canvas* Graphic::canvas() const {
    return rectTransform().rootCanvas();
}

bool Graphic::HitTest(Vector2 canvasPoint) const {
    Rect r = rectTransform().canvasRect();
    // All four edges count as inside, so a point on the border shared by two graphics hits both.
    return canvasPoint.x >= r.x && canvasPoint.x <= r.xMax() && canvasPoint.y >= r.y &&
           canvasPoint.y <= r.yMax();
}

void Graphic::DrawCustom(UiDrawList& list, float alpha,
                         std::function<void(Raster&, const PixelRect&, const Color&)> paint) const {
    UiDrawCommand cmd;
    cmd.kind = UiDrawCommand::Kind::Custom;
    cmd.graphic = this;
    cmd.rect = list.ToPixels(rectTransform().canvasRect());
    // The colour is fixed when the command is queued: a colour alpha of 0.5, a white tint and a
    // group alpha of 0.5 give 0.25.
    Color c = color() * tint();
    c.a *= alpha;
    cmd.color = c;
    cmd.paint = std::move(paint);
    list.commands.push_back(std::move(cmd));
}

}  // namespace engine::ui
