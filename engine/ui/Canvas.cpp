/*
 * Registers a canvas with its world's EventSystem while it is attached, and derives scale and size
 * from the screen. Nested canvases use the reference resolution and match of their topmost canvas,
 * so a whole tree shares one scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Canvas::OnAttached() {
    RectOf(sceneObject());
    // Only the default layer is replaced; a layer chosen beforehand stays.
    if (sceneObject().layer() == Layers::Default) {
        sceneObject().SetLayer(Layers::UI);
    }
    serial_ = EventSystem::Of(world()).Register(*this);
}

void Canvas::OnDetached() {
    // Looks the service up and accepts that there may be none, in which case there is nothing to
    // unregister from.
    if (auto* events = world().FindService<EventSystem>())
        events->Unregister(*this);
}

bool Canvas::isRootCanvas() const {
    for (const SceneObject* o = sceneObject().parentObject(); o; o = o->parentObject()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Doesn't stop at the first canvas found: later matches overwrite earlier ones, so the topmost
    // wins.
    for (const SceneObject* o = sceneObject().parentObject(); o; o = o->parentObject()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return CanvasScaleFactor(EventSystem::Of(world()).screenSize(), root->reference_, root->match_);
}

Vector2 Canvas::size() const {
    Vector2 screen = EventSystem::Of(world()).screenSize();
    float scale = scaleFactor();
    return {screen.x / scale, screen.y / scale};
}

}  // namespace engine::ui
