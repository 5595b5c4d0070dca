#pragma once
// Colour helpers: colours of renderers, UI graphics and materials, alpha changes, and colour tags of
// rich text.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Base {

struct ColorExtend {
    // "<color=#RRGGBBAA>" + str + "</color>".
    static std::string ConvertStringColor(std::string_view str, engine::Color color);
    // Upper-case RRGGBBAA with the alpha channel alpha/255; "#BE0A00" (and an error line) when a channel
    // is not a number.
    static std::string ConverterColor(engine::Color color, int alpha);
    static engine::Color SetAlpha(engine::Color color, int alpha);
    static engine::Color SetAlpha(engine::Color color, float alpha);
};

}  // namespace Base
