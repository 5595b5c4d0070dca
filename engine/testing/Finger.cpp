/*
 * Drives the pointer by pushing events into the world's Input service and then stepping the world
 * so they are processed. The last screen position is remembered, because a release takes no point
 * of its own.
 */
#include "engine/testing/Finger.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine::testing {

Finger::Finger(World& world) : world_(world) {
    world_.Service<Input>();
}

Vector2 Finger::ScreenOf(Vector3 world) const {
    Camera* cam = Camera::main();
    if (!cam)
        throw std::logic_error("Finger: no main camera to aim with");
    return cam->WorldToScreen(world).xy();
}

void Finger::Press(Vector2 screen) {
    position_ = screen;
    world_.Service<Input>().PushPress(screen);
    world_.Step();
}

void Finger::MoveTo(Vector2 screen) {
    position_ = screen;
    world_.Service<Input>().PushMove(screen);
    world_.Step();
}

void Finger::Release() {
    world_.Service<Input>().PushRelease(position_);
    world_.Step();
}

void Finger::Hold(int frames) {
    for (int i = 0; i < frames; ++i) world_.Step();
}

void Finger::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void Finger::DragWorld(Vector3 from, Vector3 to, int frames) {
    PressAt(from);
    // Starts at 1 because the press already covered `from`: 4 frames give 0.25, 0.5, 0.75 and 1.
    // With 0 frames there is no move, and the release lands at `from`.
    for (int i = 1; i <= frames; ++i) MoveToWorld(Vector3::Lerp(from, to, static_cast<float>(i) / frames));
    Release();
}

void Finger::PressAndReleaseInOneFrame(Vector2 screen) {
    position_ = screen;
    Input& in = world_.Service<Input>();
    // Both events are queued before the single Step, unlike Tap, which steps after each.
    in.PushPress(screen);
    in.PushRelease(screen);
    world_.Step();
}

}  // namespace engine::testing
