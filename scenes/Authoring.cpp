/*
 * Builds scene objects, sprites, colliders and UI elements from a few values per call. The larger
 * helpers are layered on the smaller ones: SpriteChild runs Child, MakeSprite and Draw, and
 * UiButton runs UiImage, UiChild and UiText. Sprites are filled in once and handed out as pointers
 * to const, while components come back as references for the caller to adjust further.
 */
#include "scenes/Authoring.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes {

// Reads hex as 0xRRGGBB and scales each byte to 0..1; higher bits are masked off and alpha passes
// through unchanged. For example, 0xFF6A00 gives red 255/255 = 1, green 106/255 = about 0.416 and
// blue 0.
engine::Color Rgb(int hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

namespace {
// MakeSprite falls back to kPlate under kPlateLabel without testing their contrast, so the two
// have to stay readable together when either is changed.
constexpr int kPlate = 0xFFF8EC;
constexpr int kPlateLabel = 0x2B211A;
constexpr int kLightLabel = 0xFFFFFF;
}  // namespace

SpritePtr MakeSprite(std::string name, const ShapeLook& look) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::move(name);
    s->size = look.size;
    s->pivot = look.pivot;
    s->shape = look.kind;
    s->cornerRadius = look.cornerRadius;
    s->color = look.color;
    s->outlineWidth = look.outlineWidth;
    s->outlineColor = look.outlineColor;
    s->label = look.label;
    s->labelColor = look.labelColor;
    s->labelSize = look.labelSize;
    // An empty label skips the check. So does a fill with alpha below 0.5, where what lies behind
    // the sprite shows through and look.color alone no longer tells what the label sits on.
    if (!look.label.empty() && look.color.a >= 0.5f &&
        Contrast(look.labelColor, look.color) < kLabelContrast) {
        // The other ink when that reads, else dark on a light plate.
        const engine::Color other =
            engine::Luminance(look.labelColor) > 0.5f ? Rgb(kPlateLabel) : Rgb(kLightLabel);
        // A light label was swapped for dark ink, a dark one for white. A ratio of exactly
        // kLabelContrast passes.
        if (Contrast(other, look.color) >= kLabelContrast) {
            s->labelColor = other;
        } else {
            s->labelPlate = Rgb(kPlate);
            s->labelColor = Rgb(kPlateLabel);
        }
    }
    return s;
}

engine::SceneObject& Child(engine::SceneObject& parent, std::string name, engine::Vector3 localPosition) {
    engine::SceneObject& child = parent.CreateChild(std::move(name));
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// The corner radius follows the shorter side, so a 4.2 by 1.5 plate gets 1.5 * 0.3 = 0.45. The
// outline stays 0.05 at every size.
SpritePtr RoundedPlate(std::string name, engine::Vector2 size, engine::Color colour, engine::Color outline) {
    return MakeSprite(std::move(name), {.size = size,
                                        .kind = engine::ShapeKind::RoundedRectangle,
                                        .color = colour,
                                        .cornerRadius = std::min(size.x, size.y) * 0.3f,
                                        .outlineWidth = 0.05f,
                                        .outlineColor = outline});
}

engine::SpriteRenderer& Draw(engine::SceneObject& object, SpritePtr sprite, int sortingOrder) {
    auto& r = object.AddComponent<engine::SpriteRenderer>();
    r.SetSprite(std::move(sprite));
    r.SetSortingOrder(sortingOrder);
    return r;
}

engine::SceneObject& SpriteChild(engine::SceneObject& parent, std::string name, engine::Vector3 localPosition,
                                 const ShapeLook& look, int sortingOrder) {
    // Child gets a copy of the name because the next line still needs it for the sprite; moving it
    // here would leave that sprite's name unspecified.
    engine::SceneObject& child = Child(parent, name, localPosition);
    Draw(child, MakeSprite(std::move(name), look), sortingOrder);
    return child;
}

engine::BoxCollider& Box(engine::SceneObject& object, engine::Vector2 size, engine::Vector2 centre) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    // With this depth and a centre z of 0, the box reaches 0.1 to either side of the object's own
    // plane.
    box.size = {size.x, size.y, 0.2f};
    box.center = {centre.x, centre.y, 0.0f};
    return box;
}

engine::ui::RectTransform& UiRect(engine::SceneObject& object, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    // Both anchors sit on one point, so the anchor span is zero and the size delta is the
    // element's full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::SceneObject& UiChild(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject& child = parent.CreateChild(std::move(name));
    // The layer is copied once, at creation, so a parent's layer has to be set before its children
    // are built.
    child.SetLayer(parent.layer());
    UiRect(child, anchor, position, size);
    return child;
}

engine::ui::Image& UiImage(engine::SceneObject& object, SpritePtr sprite, engine::Color color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

engine::ui::Text& UiText(engine::SceneObject& object, std::string text, float fontSize, engine::Color color) {
    auto& t = object.AddComponent<engine::ui::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(fontSize);
    t.SetColor(color);
    return t;
}

engine::ui::Button& UiButton(engine::SceneObject& object, SpritePtr sprite, std::string text,
                             float fontSize) {
    engine::ui::Image& image = UiImage(object, std::move(sprite));
    if (!text.empty()) {
        engine::ui::RectTransform& own = engine::ui::RectOf(object);
        // The label takes the button's size as it is now and does not follow later changes.
        // sizeDelta equals the size only while the anchors coincide, as UiRect leaves them, so the
        // object has to be placed before this call.
        engine::SceneObject& label = UiChild(object, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, own.sizeDelta());
        engine::ui::Text& t = UiText(label, std::move(text), fontSize, {0.23f, 0.18f, 0.16f, 1.0f});
        t.SetAlignment(engine::TextAnchor::MiddleCenter);
        // Keeps the label, which covers the whole image, out of pointer hits, so that they reach
        // the image beneath it.
        t.SetRaycastTarget(false);
    }
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace scenes
