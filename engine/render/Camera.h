#pragma once
// Orthographic camera looking along its forward axis (+z unrotated). The active camera tagged "MainCamera"
// is Camera::main(). Screen points are in pixels of engine::Screen, origin bottom left, y up; a screen
// point's z is the distance in front of the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class World;

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;  // cameras draw in depth order
    bool enabled = true;

    // The first enabled camera on an active object tagged "MainCamera", in creation order; null when none.
    static Camera* main();
    static Camera* main(const World& world);
    // Every camera of the current World (or of `world`), in creation order.
    static std::vector<Camera*> all();
    static std::vector<Camera*> all(const World& world);

    float aspect() const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 WorldToScreen(Vector3 world) const;
    // A ray from the near plane through a screen point, along the camera's forward axis, `length` long.
    Ray ScreenRay(Vector2 screen, float length) const;
    // Ray through a screen point reaching the far plane.
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenRay(screen, farClipPlane - nearClipPlane); }
    // The world rectangle the camera sees (x and y, ignoring rotation).
    Rect worldRect() const;

protected:
    void OnAttached() override;
    void OnDetached() override;
};

}  // namespace engine
