// The small builder API the scenes are written in: shapes, sprites, colliders and UI elements in one
// call each, so a scene file reads as a list of what stands where.
#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/ColorContrast.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
class BoxCollider;
namespace ui {
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace ui
}  // namespace engine

namespace scenes {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

struct ShapeLook {
    engine::Vector2 size{1.0f, 1.0f};
    engine::ShapeKind kind = engine::ShapeKind::Rectangle;
    engine::Color color{1, 1, 1, 1};
    float cornerRadius = 0.0f;
    float outlineWidth = 0.0f;
    engine::Color outlineColor{0, 0, 0, 1};
    std::string label{};
    engine::Color labelColor{0, 0, 0, 1};
    float labelSize = 0.0f;
    engine::Vector2 pivot{0.5f, 0.5f};
};

// A label whose colour reads too faintly on its fill takes the other ink (dark or white) when that reads,
// else it is drawn dark on a light plate.
SpritePtr MakeSprite(std::string name, const ShapeLook& look);
engine::Color Rgb(int hex, float alpha = 1.0f);
// The dark brown of outlines and text on light plates.
inline constexpr int kInkColour = 0x3B2F2A;
// A rounded plate for buttons, bars and panels: corners 0.3 of its shorter side, a thin outline.
SpritePtr RoundedPlate(std::string name, engine::Vector2 size, engine::Color colour,
                       engine::Color outline = Rgb(kInkColour));

using engine::Contrast;
// The bright outline that marks where a held thing goes.
inline constexpr int kGlowColour = 0xFF6A00;
// The least contrast a label keeps with what lies under it.
inline constexpr float kLabelContrast = 4.5f;

// A child (or, for a null parent, a root of the scene) at a local position.
engine::SceneObject& Child(engine::SceneObject& parent, std::string name, engine::Vector3 localPosition = {});
engine::SpriteRenderer& Draw(engine::SceneObject& object, SpritePtr sprite, int sortingOrder = 0);
// A sprite object in one call.
engine::SceneObject& SpriteChild(engine::SceneObject& parent, std::string name, engine::Vector3 localPosition,
                                 const ShapeLook& look, int sortingOrder = 0);
// A box collider of the given size (x, y; depth 0.2) around `centre` in the object's own units.
engine::BoxCollider& Box(engine::SceneObject& object, engine::Vector2 size, engine::Vector2 centre = {});

// UI: a rectangle anchored at `anchor` (0..1 of the parent), pivot centred, at `position` from the anchor.
engine::ui::RectTransform& UiRect(engine::SceneObject& object, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size);
engine::SceneObject& UiChild(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);
engine::ui::Image& UiImage(engine::SceneObject& object, SpritePtr sprite, engine::Color color = {1, 1, 1, 1});
engine::ui::Text& UiText(engine::SceneObject& object, std::string text, float fontSize,
                         engine::Color color = {0, 0, 0, 1});
// An image with a centred text child, and a button on it.
engine::ui::Button& UiButton(engine::SceneObject& object, SpritePtr sprite, std::string text = {},
                             float fontSize = 44.0f);

}  // namespace scenes
