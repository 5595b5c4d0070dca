#pragma once
// The value types of the UI maths: the engine's vectors, rectangles and colours.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

using Vec2f = engine::Vector2;
using RectF = engine::Rect;

}  // namespace engine::ui
