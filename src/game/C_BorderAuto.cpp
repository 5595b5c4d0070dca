/*
 * Takes the world x of a screen edge from the main camera and writes it into the object's
 * position, leaving y and z as they were.
 */
#include "game/C_BorderAuto.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

void C_BorderAuto::StartGame() {
    if (me_position != BorderAnchor::MiddleLeft && me_position != BorderAnchor::MiddleRight)
        return;
    const float screenX =
        me_position == BorderAnchor::MiddleLeft ? 0.0f : static_cast<float>(engine::screen().width());
    // Without a main camera this throws before the object has moved.
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        throw engine::NullRefError("engine::Camera (main)");
    const engine::Vector3 edge = camera->ScreenToWorld({screenX, 0.0f, 0.0f});
    engine::Vector3 p = transform().position();
    p.x = edge.x;
    transform().SetPosition(p);
}
