#pragma once
// Pointer input of a World (one pointer: mouse or first touch) and its dispatch to the UI and colliders.
// The host pushes events between frames; step 1 turns them into this frame's state (one press or one
// release per frame: a press and a release sampled together arrive as a press now and a release next
// frame). Step 2 prepares the frame once (screen point, the main camera's line and ray through it), hands it
// to the UI layer, then sends the collider hooks: OnPointerDown to the nearest collider on the main camera's
// ray, OnPointerDrag every later held frame, OnPointerUp on release wherever the pointer is (also after the
// collider was disabled, not after the object was destroyed). The hooks go to every behaviour of the
// object, enabled or not (the game's props keep their own flags), while the object is active. Colliders get
// these whatever UI lies under the pointer; game code asks IsPointerOverUI() where it wants to ignore a tap.
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class World;

// The UI above the colliders: it gets each frame's pointer first and answers "is a point over UI".
class PointerLayer {
public:
    virtual void ProcessPointer(const PointerFrame& frame) = 0;
    virtual bool IsOver(Vector2 screen) const = 0;

protected:
    ~PointerLayer() = default;
};

class Input {
public:
    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- Host side (screen pixels, origin bottom left) ---------------------------------------------
    void Push(const PointerEvent& event);
    void PushPress(Vector2 screen) { Push({PointerEvent::Kind::Press, screen}); }
    void PushMove(Vector2 screen) { Push({PointerEvent::Kind::Move, screen}); }
    void PushRelease(Vector2 screen) { Push({PointerEvent::Kind::Release, screen}); }

    // --- This frame's state ----------------------------------------------------------------------
    const PointerFrame& frame() const { return frame_; }
    Vector2 pointerPosition() const { return frame_.position; }
    bool pointerDown() const { return frame_.down; }  // pressed this frame
    bool pointerHeld() const { return frame_.held; }  // down now (the press frame included)
    bool pointerUp() const { return frame_.up; }      // released this frame
    // The pointer's world position at `depth` (world z) through the main camera, as this frame's pointer
    // phase found it; none when there was no main camera.
    std::optional<Vector3> PointerWorldAt(float depth) const { return frame_.WorldAt(depth); }
    // The main camera's ray through the pointer from its near plane, `length` long, as this frame's pointer
    // phase found it; none when there was no main camera.
    std::optional<Ray> PointerRay(float length) const { return frame_.RayReaching(length); }

    // --- The UI layer: one at a time, for as long as the handle is held ----------------------------
    [[nodiscard]] Subscription AttachLayer(PointerLayer& layer);
    bool IsPointerOverUI() const;

    // --- Capture: a full-screen overlay (an ad) takes the pointer ---------------------------------
    // While the handle is held (the latest one wins), every event is offered to the capture first; events
    // it returns true for never reach the game, except a release that ends a press the game already holds.
    [[nodiscard]] Subscription Capture(std::function<bool(const PointerEvent&)> capture);
    bool captured() const;

    // The object the current press went down on (null when none or destroyed).
    SceneObject* pressedObject() const { return pressed_.get(); }
    // Collider dispatch can be switched off (tools); on by default.
    bool colliderDispatch = true;

private:
    using Kind = PointerEvent::Kind;
    struct LayerSlot;
    struct CaptureSlot;
    void Sample();
    void PointerPhase();
    void DispatchColliders();

    World& world_;
    std::deque<PointerEvent> events_;
    PointerFrame frame_;
    Ref<SceneObject> pressed_;
    std::shared_ptr<LayerSlot> layer_;
    std::shared_ptr<CaptureSlot> capture_;
    Subscription samplePhase_, pointerPhase_;
};

// The current World's input (made on first use).
Input& input();

}  // namespace engine
