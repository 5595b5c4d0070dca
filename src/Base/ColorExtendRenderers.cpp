/*
 * Reads and writes colours on renderers, UI graphics and materials. The alpha setters read the
 * current colour, replace its alpha and pass it to the SetColor overload for the same target, so
 * red, green and blue survive.
 */
#include "Base/ColorExtend.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Base {

using engine::Color;

Color ColorExtend::GetColor(const engine::SpriteRenderer& r) {
    return r.color();
}
Color ColorExtend::GetColor(const engine::ui::Graphic& g) {
    return g.color();
}
Color ColorExtend::GetColor(const engine::Material& m) {
    return m.GetColor();
}

Color ColorExtend::SetColor(engine::SpriteRenderer& r, Color color) {
    r.SetColor(color);
    return color;
}
Color ColorExtend::SetColor(engine::ui::Graphic& g, Color color) {
    g.SetColor(color);
    return color;
}
Color ColorExtend::SetColor(engine::Material& m, Color color) {
    m.SetColor(color);
    return color;
}

Color ColorExtend::SetAlpha(engine::SpriteRenderer& r, float alpha) {
    Color c = r.color();
    c.a = alpha;
    return SetColor(r, c);
}
Color ColorExtend::SetAlpha(engine::ui::Graphic& g, float alpha) {
    Color c = g.color();
    c.a = alpha;
    return SetColor(g, c);
}
Color ColorExtend::SetAlpha(engine::Material& m, float alpha) {
    Color c = m.GetColor();
    c.a = alpha;
    return SetColor(m, c);
}

Color ColorExtend::SetColor(engine::MeshRenderer& r, Color color) {
    // The shared material: every renderer that shares it changes.
    if (r.sharedMaterial())
        r.sharedMaterial()->SetColor(color);
    // The requested colour comes back even when there is no shared material to write to.
    return color;
}

Color ColorExtend::SetAlpha(engine::MeshRenderer& r, float alpha) {
    return SetAlpha(r.material(), alpha);
}

Color ColorExtend::DOColor(engine::MeshRenderer& r, const engine::Gradient& gradient, float duration,
                           float from, float to) {
    // The start colour is applied at once, before the tween first runs.
    const Color start = SetColor(r.material(), gradient.Evaluate(from));
    // The callback outlives this call, so it holds a Ref it can test on each step instead of the
    // bare reference.
    const engine::Ref<engine::MeshRenderer> renderer(&r);
    // The gradient is captured by copy because the caller's object may be gone while the tween
    // runs.
    engine::tween::FromTo<float>(r, from, to, duration, [renderer, gradient](const float& t) {
        if (renderer)
            renderer->material().SetColor(gradient.Evaluate(t));
    });
    return start;
}

}  // namespace Base
