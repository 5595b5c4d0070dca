#pragma once
// The UI side of one world (a World service): its canvases in sort order, layout before hits and drawing,
// ray casts at a screen point that return every raycast target hit (top first) with its object's layer,
// "is the pointer over UI", and the press, drag, release and click events of buttons, toggles and sliders.
// Colliders get their own pointer events whatever UI lies over them; the game asks IsPointerOverUI itself.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct UiHit {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    int layer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw position within its canvas; higher is drawn later (on top)
};

// The pointer's UI layer: the input's pointer phase hands it each frame before the colliders get theirs.
class EventSystem final : public PointerLayer {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Of(World& world);

    std::uint64_t Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Canvases that draw themselves, active and enabled, in drawing order (sort order, then registration).
    std::vector<Canvas*> canvases() const;

    // The screen in pixels (1080 x 1920 when the host reports none).
    Vector2 screenSize() const;
    Vector2 ScreenToCanvas(const Canvas* canvas, Vector2 screenPoint) const;

    std::vector<UiHit> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverUI(Vector2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }
    // At the pointer's current position.
    bool IsPointerOverUI() const;
    std::vector<UiHit> RaycastAtPointer() const;

    // The pointer phase: layout, then the events of this frame's pointer.
    void ProcessPointer(const PointerFrame& sample) override;
    bool IsOver(Vector2 screenPoint) const override { return IsPointerOverUI(screenPoint); }
    Selectable* pressedSelectable() const { return pressed_.get(); }

    // Lays out every canvas.
    void RebuildLayouts();
    // What one canvas draws into a target of the given pixel size.
    UiDrawList BuildDrawList(const Canvas& canvas, Vector2 targetSize);
    // Every canvas, in order, into a target of the given pixel size.
    std::vector<UiDrawList> BuildDrawLists(Vector2 targetSize);

private:
    struct Entry {
        Ref<Canvas> canvas;
        std::uint64_t serial;
    };
    template <class Fn>
    void Walk(const Canvas& canvas, Fn&& fn) const;

    World& world_;
    Input& input_;
    std::vector<Entry> canvases_;
    std::uint64_t nextSerial_ = 1;
    Ref<Selectable> pressed_;
    Vector2 pressPosition_;
    std::optional<Vector2> screenOverride_;  // the target size while drawing
    Subscription pointerLayer_, drawPass_;
};

}  // namespace engine::ui
