#include "Base/WidthAuto.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Base {

void WidthAuto::OnStart() {
    // The divisor is the single-precision 1.77778, not 16/9: a 1920 x 1080 screen gives 0.99999875.
    const engine::Screen& screen = engine::screen();
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    engine::Vector3 scale = transform().localScale();
    scale.x = aspect / 1.77778f;
    transform().SetLocalScale(scale);
}

}  // namespace Base
