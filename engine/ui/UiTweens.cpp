/*
 * Builds tweens for UI components, each from a getter, a setter, an end value and a duration
 * handed to To. The component itself is passed as the target. The lambdas hold a plain pointer to
 * it, so it must be alive whenever they run.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::tween {

Tween Fade(ui::Graphic& g, float alpha, float duration) {
    ui::Graphic* p = &g;
    return To<float>(
        g, [p] { return p->color().a; }, [p](const float& a) { p->SetAlpha(a); }, alpha, duration);
}

// Drives all four channels, so a Fade running on the same graphic would compete with it for alpha.
Tween Color(ui::Graphic& g, engine::Color to, float duration) {
    ui::Graphic* p = &g;
    return To<engine::Color>(
        g, [p] { return p->color(); }, [p](const engine::Color& c) { p->SetColor(c); }, to, duration);
}

Tween Fade(ui::CanvasGroup& g, float alpha, float duration) {
    ui::CanvasGroup* p = &g;
    return To<float>(
        g, [p] { return p->alpha(); }, [p](const float& a) { p->SetAlpha(a); }, alpha, duration);
}

Tween AnchorPos(ui::RectTransform& rt, Vector2 to, float duration) {
    ui::RectTransform* p = &rt;
    return To<Vector2>(
        rt, [p] { return p->anchoredPosition(); }, [p](const Vector2& v) { p->SetAnchoredPosition(v); }, to,
        duration);
}

// The setter reads the current y each time instead of capturing it at the start, so an AnchorPosY
// tween can run alongside without either undoing the other.
Tween AnchorPosX(ui::RectTransform& rt, float to, float duration) {
    ui::RectTransform* p = &rt;
    return To<float>(
        rt, [p] { return p->anchoredPosition().x; },
        [p](const float& x) {
            p->SetAnchoredPosition({x, p->anchoredPosition().y});
        },
        to, duration);
}

Tween AnchorPosY(ui::RectTransform& rt, float to, float duration) {
    ui::RectTransform* p = &rt;
    return To<float>(
        rt, [p] { return p->anchoredPosition().y; },
        [p](const float& y) {
            p->SetAnchoredPosition({p->anchoredPosition().x, y});
        },
        to, duration);
}

Tween SizeDelta(ui::RectTransform& rt, Vector2 to, float duration) {
    ui::RectTransform* p = &rt;
    return To<Vector2>(
        rt, [p] { return p->sizeDelta(); }, [p](const Vector2& v) { p->SetSizeDelta(v); }, to, duration);
}

// Goes through SetValue, so each step is clamped and listeners hear the changes. With whole
// numbers, steps at 1.2 and 1.4 both round to 1 and notify at most once.
Tween Value(ui::Slider& s, float to, float duration) {
    ui::Slider* p = &s;
    return To<float>(
        s, [p] { return p->value(); }, [p](const float& v) { p->SetValue(v); }, to, duration);
}

}  // namespace engine::tween
