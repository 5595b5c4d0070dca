/*
 * Reduces a queue of pointer events to at most one press or release per frame and reports it to
 * the UI layer and the scene. Push fills the queue; within a World step, Sample folds events into
 * frame_, then PointerPhase adds the camera's line and ray and passes that same frame_ on to the
 * layer and to collider dispatch. The layer and the capture sit in shared slots that their
 * subscription handles refer to.
 */
#include "engine/input/Input.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

// Holds the attached layer. The id lets the newest handle alone clear it: after A (id 1) is
// replaced by B (id 2), dropping A's handle passes 1 and B stays.
struct Input::LayerSlot final : Subscription::Source {
    PointerLayer* layer = nullptr;
    std::uint64_t id = 0;
    void Unsubscribe(std::uint64_t which) override {
        if (which == id)
            layer = nullptr;
    }
};

// Follows the same newest-id rule as LayerSlot; an empty function means no capture.
struct Input::CaptureSlot final : Subscription::Source {
    std::function<bool(const PointerEvent&)> capture;
    std::uint64_t id = 0;
    void Unsubscribe(std::uint64_t which) override {
        if (which == id)
            capture = nullptr;
    }
};

Input::Input(World& world)
    : world_(world), layer_(std::make_shared<LayerSlot>()), capture_(std::make_shared<CaptureSlot>()) {
    samplePhase_ = world.phases().Add(Phase::Input, 0, "input sampling", [this] { Sample(); });
    pointerPhase_ = world.phases().Add(Phase::Pointer, 0, "pointer dispatch", [this] { PointerPhase(); });
}

Input::~Input() = default;

void Input::Push(const PointerEvent& event) {
    events_.push_back(event);
}

Subscription Input::AttachLayer(PointerLayer& layer) {
    layer_->layer = &layer;
    return Subscription(layer_, ++layer_->id);
}

Subscription Input::Capture(std::function<bool(const PointerEvent&)> capture) {
    capture_->capture = std::move(capture);
    return Subscription(capture_, ++capture_->id);
}

bool Input::captured() const {
    return static_cast<bool>(capture_->capture);
}

bool Input::IsPointerOverUI() const {
    return layer_->layer != nullptr && layer_->layer->IsOver(frame_.position);
}

void Input::Sample() {
    // These two flags last one frame, while held carries over until a release.
    frame_.down = frame_.up = false;
    bool& held = frame_.held;
    while (!events_.empty()) {
        // A reference into the deque: push_back leaves it valid, but it must not be used after
        // pop_front.
        const PointerEvent& e = events_.front();
        if (capture_->capture) {
            // This release goes on to the game even if the capture takes it, or held would stay
            // true after the finger has lifted.
            bool endsGamePress = e.kind == Kind::Release && held;
            bool taken = false;
            auto capture = capture_->capture;  // it may let go of itself
            World::Guard("the pointer capture", nullptr, [&] { taken = capture(e); });
            if (taken && !endsGamePress) {
                events_.pop_front();
                continue;
            }
        }
        // A press while already held just moves the pointer. With Press, Move, Release queued, the
        // first frame reports down at the press point; the next applies the move and reports up.
        if (e.kind == Kind::Press) {
            if (!held) {
                if (frame_.down || frame_.up)
                    break;  // one transition a frame; the rest waits
                frame_.down = held = true;
                // A press is aimed where it landed: moves queued behind it belong to the next frame,
                // or a quick flick would be tested where the finger had already gone.
                frame_.position = e.position;
                events_.pop_front();
                break;
            }
        } else if (e.kind == Kind::Release) {
            if (held) {
                if (frame_.down || frame_.up)
                    break;
                frame_.up = true;
                held = false;
            }
        }
        frame_.position = e.position;
        events_.pop_front();
    }
}

void Input::PointerPhase() {
    // The camera is asked once a frame; handlers read the prepared line and ray.
    frame_.line.reset();
    frame_.ray.reset();
    // Without a main camera both stay empty, so no stale ray from an earlier frame is cast.
    if (Camera* cam = Camera::main(world_)) {
        const Vector2 p = frame_.position;
        frame_.line = Ray{cam->ScreenToWorld({p.x, p.y, 0.0f}), cam->transform().forward().normalized()};
        frame_.ray = cam->ScreenPointToRay(p);
    }
    if (PointerLayer* ui = layer_->layer) {
        // An exception from the UI is logged here so that the colliders still get their hooks this
        // frame.
        try {
            ui->ProcessPointer(frame_);
        } catch (...) {
            Log::CurrentException("ui events");
        }
    }
    if (colliderDispatch)
        DispatchColliders();
}

namespace {
void Send(SceneObject& obj, void (Behaviour::*hook)(), const char* name) {
    if (obj.pendingDestroy() || !obj.activeInHierarchy())
        return;
    // Targets are collected before any hook runs, because a hook may add or destroy components
    // while the list is being walked.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : obj.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            targets.emplace_back(b);
    for (auto& r : targets) {
        Behaviour* b = r.get();
        // An earlier hook may have destroyed this behaviour or deactivated its object.
        if (!b || !b->sceneObject().activeInHierarchy())
            continue;
        World::Guard(name, b, [&] { (b->*hook)(); });
    }
}
}  // namespace

void Input::DispatchColliders() {
    if (frame_.down) {
        // Cleared before the raycast, so a press that hits nothing leaves no old target to receive
        // drags.
        pressed_.reset();
        if (frame_.ray) {
            if (auto hit = Raycast(world_, *frame_.ray)) {
                pressed_ = &hit->sceneObject();
                Send(hit->sceneObject(), &Behaviour::OnPointerDown, "OnPointerDown");
            }
        }
    } else if (frame_.held) {
        if (SceneObject* o = pressed_.get())
            Send(*o, &Behaviour::OnPointerDrag, "OnPointerDrag");
    }
    if (frame_.up) {
        if (SceneObject* o = pressed_.get())
            Send(*o, &Behaviour::OnPointerUp, "OnPointerUp");
        // Cleared after the hook, so OnPointerUp can still read pressedObject().
        pressed_.reset();
    }
}

Input& input() {
    return World::current().Service<Input>();
}

}  // namespace engine
