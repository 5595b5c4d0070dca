#pragma once
// Pointer driver for tests: plays presses, moves, holds and releases through the real input path, one
// frame per action, at screen points or at world points (through the main camera).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}

namespace engine::testing {

class Finger {
public:
    explicit Finger(World& world);

    // Screen point of a world point through the main camera (throws when there is none).
    Vector2 ScreenOf(Vector3 world) const;

    // Each of these pushes its event and runs one frame.
    void Press(Vector2 screen);
    void PressAt(Vector3 world) { Press(ScreenOf(world)); }
    void MoveTo(Vector2 screen);
    void MoveToWorld(Vector3 world) { MoveTo(ScreenOf(world)); }
    void Release();
    // Runs frames with the pointer held where it is.
    void Hold(int frames);
    // Press, then release in the next frame.
    void Tap(Vector2 screen);
    void TapAt(Vector3 world) { Tap(ScreenOf(world)); }
    // Press at `from`, move in `frames` equal steps to `to` (one frame each), release there.
    void DragWorld(Vector3 from, Vector3 to, int frames);
    // Press and release sampled in the same frame (they arrive over two frames).
    void PressAndReleaseInOneFrame(Vector2 screen);

    Vector2 position() const { return position_; }

private:
    World& world_;
    Vector2 position_;
};

}  // namespace engine::testing
