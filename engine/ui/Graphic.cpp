#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::OnAttached() {
    RectOf(sceneObject());
    if (sceneObject().layer() == Layers::Default) {
        sceneObject().SetLayer(Layers::UI);
    }
}

RectTransform& Graphic::rectTransform() const { return RectOf(sceneObject()); }

Canvas* Graphic::canvas() const { return rectTransform().rootCanvas(); }

bool Graphic::HitTest(Vector2 canvasPoint) const {
    Rect r = rectTransform().canvasRect();
    return canvasPoint.x >= r.x && canvasPoint.x <= r.xMax() && canvasPoint.y >= r.y && canvasPoint.y <= r.yMax();
}

}  // namespace engine::ui
