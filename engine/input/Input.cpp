#include "engine/input/Input.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

Input::Input(World& world) : world_(world) {
    samplePhase_ = world.phases().Add(Phase::Input, 0, "input sampling", [this] { Sample(); });
    dispatchPhase_ =
        world.phases().Add(Phase::Pointer, 0, "collider pointer dispatch", [this] { Dispatch(); });
}

Input::~Input() {
    world_.phases().Remove(samplePhase_);
    world_.phases().Remove(dispatchPhase_);
}

void Input::PushPress(Vector2 screen) {
    raw_.push_back({Kind::Press, screen});
}
void Input::PushMove(Vector2 screen) {
    raw_.push_back({Kind::Move, screen});
}
void Input::PushRelease(Vector2 screen) {
    raw_.push_back({Kind::Release, screen});
}

void Input::Sample() {
    down_ = up_ = false;
    while (!raw_.empty()) {
        const RawEvent& e = raw_.front();
        if (capture_) {
            bool endsGamePress = e.kind == Kind::Release && held_;
            bool taken = false;
            auto capture = capture_;  // it may clear itself
            World::Guard("the pointer capture", nullptr, [&] { taken = capture(e); });
            if (taken && !endsGamePress) {
                raw_.pop_front();
                continue;
            }
        }
        if (e.kind == Kind::Move) {
            position_ = e.position;
        } else if (e.kind == Kind::Press) {
            if (!held_) {
                if (down_ || up_)
                    break;  // one transition a frame; the rest waits
                down_ = held_ = true;
            }
            position_ = e.position;
        } else {
            if (held_) {
                if (down_ || up_)
                    break;
                up_ = true;
                held_ = false;
            }
            position_ = e.position;
        }
        raw_.pop_front();
    }
}

namespace {
void Send(SceneObject& obj, void (Behaviour::*hook)(), const char* name) {
    if (obj.pendingDestroy() || !obj.activeInHierarchy())
        return;
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : obj.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            targets.emplace_back(b);
    for (auto& r : targets) {
        Behaviour* b = r.get();
        if (!b || !b->sceneObject().activeInHierarchy())
            continue;
        World::Guard(name, b, [&] { (b->*hook)(); });
    }
}
}  // namespace

void Input::Dispatch() {
    if (!colliderDispatch)
        return;
    if (down_) {
        pressed_.reset();
        if (Camera* cam = Camera::main()) {
            if (auto hit = Raycast(cam->ScreenPointToRay(position_))) {
                pressed_ = &hit->sceneObject();
                Send(hit->sceneObject(), &Behaviour::OnPointerDown, "OnPointerDown");
            }
        }
    } else if (held_) {
        if (SceneObject* o = pressed_.get())
            Send(*o, &Behaviour::OnPointerDrag, "OnPointerDrag");
    }
    if (up_) {
        if (SceneObject* o = pressed_.get())
            Send(*o, &Behaviour::OnPointerUp, "OnPointerUp");
        pressed_.reset();
    }
}

Input& input() {
    return World::current().Service<Input>();
}

}  // namespace engine
