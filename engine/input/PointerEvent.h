#pragma once
// The pointer as the engine passes it around: one event as a host delivers it, and one frame of it as the
// pointer phase prepares it for the UI, the colliders and the game's handlers.
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One pointer event in screen pixels (origin bottom left, y up), in the order they happened.
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vector2 position;
};

// One frame of the pointer.
struct PointerFrame {
    Vector2 position;   // screen pixels, origin bottom left, y up
    bool down = false;  // pressed this frame
    bool held = false;  // down now (the press frame included)
    bool up = false;    // released this frame
    // The main camera's line through the point, from the camera's plane; none without a main camera.
    std::optional<Ray> line;
    // The main camera's ray through the point, from its near plane to its far plane (what collider queries
    // cast); none without a main camera.
    std::optional<Ray> ray;

    // Where the line crosses the plane z = depth (the depth an object is dragged at); none without a main
    // camera or when the camera looks along that plane.
    std::optional<Vector3> WorldAt(float depth) const {
        if (!line || line->direction.z == 0.0f)
            return std::nullopt;
        Vector3 p = line->GetPoint((depth - line->origin.z) / line->direction.z);
        p.z = depth;
        return p;
    }

    // The ray, `length` long; none without a main camera.
    std::optional<Ray> RayReaching(float length) const {
        std::optional<Ray> r = ray;
        if (r)
            r->length = length;
        return r;
    }
};

}  // namespace engine
