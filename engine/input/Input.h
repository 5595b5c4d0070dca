#pragma once
// Pointer input of a World (one pointer: mouse or first touch) and its dispatch to colliders.
// The host pushes raw events between frames; step 1 turns them into this frame's state (one press or one
// release per frame: a press and a release sampled together arrive as a press now and a release next
// frame). Step 2 sends the collider hooks: OnPointerDown to the nearest collider on the main camera's ray,
// OnPointerDrag every later held frame, OnPointerUp on release wherever the pointer is (also after the
// collider was disabled, not after the object was destroyed). The hooks go to every behaviour of the
// object, enabled or not (the game's props keep their own flags), while the object is active. Colliders get
// these whatever UI lies under the pointer; game code asks IsPointerOverUI() where it wants to ignore a tap.
#include <deque>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace engine {

class World;

// A raw pointer event as the host delivers it.
struct RawPointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vector2 position;
};

class Input {
public:
    explicit Input(World& world);
    ~Input();

    // --- Host side (raw events, screen pixels, origin bottom left) ----------------------------------
    void PushPress(Vector2 screen);
    void PushMove(Vector2 screen);
    void PushRelease(Vector2 screen);

    // --- This frame's state ----------------------------------------------------------------------
    Vector2 pointerPosition() const { return position_; }
    bool pointerDown() const { return down_; }  // pressed this frame
    bool pointerHeld() const { return held_; }  // down now (the press frame included)
    bool pointerUp() const { return up_; }      // released this frame

    // --- "Is the pointer over UI": answered by the UI layer through this seam -----------------------
    void SetPointerOverUIQuery(std::function<bool()> query) { overUI_ = std::move(query); }
    bool IsPointerOverUI() const { return overUI_ ? overUI_() : false; }

    // --- Capture: a full-screen overlay (an ad) takes the pointer ---------------------------------
    // While set, every raw event is offered to it first; events it returns true for never reach the game,
    // except a release that ends a press the game already holds.
    void SetCapture(std::function<bool(const RawPointerEvent&)> capture) { capture_ = std::move(capture); }
    void ClearCapture() { capture_ = nullptr; }
    bool captured() const { return static_cast<bool>(capture_); }

    // The object the current press went down on (null when none or destroyed).
    SceneObject* pressedObject() const { return pressed_.get(); }
    // Collider dispatch can be switched off (tools); on by default.
    bool colliderDispatch = true;

private:
    using Kind = RawPointerEvent::Kind;
    using RawEvent = RawPointerEvent;
    void Sample();
    void Dispatch();

    World& world_;
    std::deque<RawEvent> raw_;
    Vector2 position_;
    bool down_ = false, held_ = false, up_ = false;
    Ref<SceneObject> pressed_;
    std::function<bool()> overUI_;
    std::function<bool(const RawPointerEvent&)> capture_;
    std::uint64_t samplePhase_ = 0, dispatchPhase_ = 0;
};

// The current World's input (made on first use).
Input& input();

}  // namespace engine
