#pragma once
// A 3D box (centre and size in the object's local space) placed in the world through the object's
// transform; the target of ray queries and pointer presses.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    // A disabled collider is skipped by rays and presses.
    bool enabled = true;

protected:
    void OnAttached() override;
    void OnDetached() override;
};

}  // namespace engine
