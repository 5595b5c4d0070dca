#pragma once
// A world with one 1080 x 1920 canvas and helpers to build panels and press the pointer on them.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class UiFixture : public engine::testing::TestWorld {
protected:
    UiFixture() : canvasObject_(Make("Canvas")), canvas_(canvasObject_.AddComponent<Canvas>()) {}

    EventSystem& events() { return EventSystem::Of(world()); }

    // A child with an image, its rectangle given by centre anchors, a position and a size.
    SceneObject& Panel(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        SceneObject& o = parent.CreateChild(name);
        o.AddComponent<Image>();
        RectTransform& rt = RectOf(o);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return o;
    }
    SceneObject& Panel(const std::string& name, Vector2 position, Vector2 size) {
        return Panel(canvasObject_, name, position, size);
    }

    // Screen pixels of a point given in canvas units (the canvas is the screen at scale 1).
    static Vector2 Screen(Vector2 canvasPoint) { return {canvasPoint.x + 540.0f, canvasPoint.y + 960.0f}; }

    void Press(Vector2 canvasPoint) {
        events().ProcessPointer({Screen(canvasPoint), true, true, false, {}, {}});
    }
    void Drag(Vector2 canvasPoint) {
        events().ProcessPointer({Screen(canvasPoint), false, true, false, {}, {}});
    }
    void Release(Vector2 canvasPoint) {
        events().ProcessPointer({Screen(canvasPoint), false, false, true, {}, {}});
    }
    void Click(Vector2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }

    SceneObject& canvasObject_;
    Canvas& canvas_;
};

}  // namespace engine::ui
