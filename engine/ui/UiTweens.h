#pragma once
// Tweens of UI values: graphic colour and alpha, canvas-group alpha, anchored position, size delta and
// slider value. The target of each is the component it animates (kill with &component).
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace engine::tween {

Tween Fade(ui::Graphic& g, float alpha, float duration);
Tween Color(ui::Graphic& g, engine::Color to, float duration);
Tween Fade(ui::CanvasGroup& g, float alpha, float duration);
Tween AnchorPos(ui::RectTransform& rt, Vector2 to, float duration);
Tween AnchorPosX(ui::RectTransform& rt, float to, float duration);
Tween AnchorPosY(ui::RectTransform& rt, float to, float duration);
Tween SizeDelta(ui::RectTransform& rt, Vector2 to, float duration);
Tween Value(ui::Slider& s, float to, float duration);

}  // namespace engine::tween
