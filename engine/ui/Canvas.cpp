#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Canvas::OnAttached() {
    RectOf(sceneObject());
    if (sceneObject().layer() == Layers::Default) {
        sceneObject().SetLayer(Layers::UI);
    }
    serial_ = EventSystem::Of(World::current()).Register(*this);
}

void Canvas::OnDetached() {
    World* world = World::currentOrNull();
    if (EventSystem* events = world ? world->FindService<EventSystem>() : nullptr) {
        events->Unregister(*this);
    }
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
    for (const SceneObject* o = sceneObject().parentObject(); o; o = o->parentObject()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return CanvasScaleFactor(EventSystem::Of(World::current()).screenSize(), root->reference_, root->match_);
}

Vector2 Canvas::size() const {
    Vector2 screen = EventSystem::Of(World::current()).screenSize();
    float scale = scaleFactor();
    return {screen.x / scale, screen.y / scale};
}

}  // namespace engine::ui
