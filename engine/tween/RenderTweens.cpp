/*
 * Builds colour tweens by giving To a target, a getter, a setter and an end value. The sprite
 * versions capture the renderer's address, while the material version captures a weak pointer, so
 * a running tween does not keep its material alive.
 */
#include "engine/tween/RenderTweens.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::tween {

Tween Fade(SpriteRenderer& r, float alpha, float duration) {
    SpriteRenderer* p = &r;
    return To<float>(
        r, [p] { return p->color().a; },
        [p](const float& a) {
            // Reads the current colour on each call, so changes made to the other channels during
            // the fade survive.
            engine::Color c = p->color();
            c.a = a;
            p->SetColor(c);
        },
        alpha, duration);
}

Tween Color(SpriteRenderer& r, engine::Color to, float duration) {
    SpriteRenderer* p = &r;
    return To<engine::Color>(
        r, [p] { return p->color(); }, [p](const engine::Color& c) { p->SetColor(c); }, to, duration);
}

Tween Color(const std::shared_ptr<Material>& material, engine::Color to, float duration) {
    return Color(material, Material::kMainColor, to, duration);
}

Tween Color(const std::shared_ptr<Material>& material, std::string_view property, engine::Color to,
            float duration) {
    std::weak_ptr<Material> weak = material;
    // Copied because the viewed text may be gone before the tween runs.
    std::string name(property);
    // The getter and setter dereference lock() directly, so this check has to pass before either
    // runs.
    TweenTarget target{material.get(), [weak] { return !weak.expired(); }};
    return To<engine::Color>(
        std::move(target), [weak, name] { return weak.lock()->GetColor(name); },
        [weak, name](const engine::Color& c) { weak.lock()->SetColor(name, c); }, to, duration);
}

}  // namespace engine::tween
