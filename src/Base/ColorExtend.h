#pragma once
// Colour helpers: colours of renderers, UI graphics and materials, alpha changes, and colour tags of
// rich text.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Gradient;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace engine::ui {
class Graphic;
}

namespace Base {

struct ColorExtend {
    // Colours of sprite renderers, UI graphics and materials (a material's main colour); each returns the
    // colour it read or wrote.
    static engine::Color GetColor(const engine::SpriteRenderer& r);
    static engine::Color GetColor(const engine::ui::Graphic& g);
    static engine::Color GetColor(const engine::Material& m);
    static engine::Color SetColor(engine::SpriteRenderer& r, engine::Color color);
    static engine::Color SetColor(engine::ui::Graphic& g, engine::Color color);
    static engine::Color SetColor(engine::Material& m, engine::Color color);
    static engine::Color SetAlpha(engine::SpriteRenderer& r, float alpha);
    static engine::Color SetAlpha(engine::ui::Graphic& g, float alpha);
    static engine::Color SetAlpha(engine::Material& m, float alpha);
    // The shared material's colour: every renderer sharing it changes.
    static engine::Color SetColor(engine::MeshRenderer& r, engine::Color color);
    // The renderer's own copy of its material takes the alpha.
    static engine::Color SetAlpha(engine::MeshRenderer& r, float alpha);
    // Colours the renderer's own material along the gradient from `from` to `to`; returns the start colour.
    static engine::Color DOColor(engine::MeshRenderer& r, const engine::Gradient& gradient, float duration,
                                 float from, float to);

    // "<color=#RRGGBBAA>" + str + "</color>".
    static std::string ConvertStringColor(std::string_view str, engine::Color color);
    // Upper-case RRGGBBAA with the alpha channel alpha/255; "#BE0A00" (and an error line) when a channel
    // is not a number.
    static std::string ConverterColor(engine::Color color, int alpha);
    static engine::Color SetAlpha(engine::Color color, int alpha);
    static engine::Color SetAlpha(engine::Color color, float alpha);
};

}  // namespace Base
