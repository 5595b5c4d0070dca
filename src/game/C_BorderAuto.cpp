#include "game/C_BorderAuto.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void C_BorderAuto::StartGame() {
    float screenX = 0.0f;
    if (me_position == BorderAnchor::MiddleLeft)
        screenX = 0.0f;
    else if (me_position == BorderAnchor::MiddleRight)
        screenX = static_cast<float>(engine::screen().width());
    else
        return;
    const engine::Vector3 edge = engine::Camera::main()->ScreenToWorld({screenX, 0.0f, 0.0f});
    engine::Vector3 p = transform().position();
    p.x = edge.x;
    transform().SetPosition(p);
}
