/*
 * Formats colours as hexadecimal text for rich-text tags and sets the alpha of a colour value. The
 * channels and the alpha pass through one helper that clamps to 0..1 and scales to 0..255.
 */
#include "Base/ColorExtend.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace Base {

namespace {

int Channel(float value) {
    // NaN is thrown so that ConverterColor can catch it.
    if (std::isnan(value))
        throw std::invalid_argument("colour channel is not a number");
    return engine::Mathf::RoundToInt(engine::Mathf::Clamp01(value) * 255.0f);
}

}  // namespace

std::string ColorExtend::ConvertStringColor(std::string_view str, engine::Color color) {
    return "<color=#" + ConverterColor(color, 255) + ">" + std::string(str) + "</color>";
}

std::string ColorExtend::ConverterColor(engine::Color color, int alpha) {
    try {
        // Eight hexadecimal digits and the terminator fill this exactly.
        char text[9];
        std::snprintf(text, sizeof text, "%02X%02X%02X%02X", Channel(color.r), Channel(color.g),
                      Channel(color.b), Channel(static_cast<float>(alpha) / 255.0f));
        return text;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RGBConverter: ") + e.what() + "\n");
        return "#BE0A00";
    }
}

engine::Color ColorExtend::SetAlpha(engine::Color color, int alpha) {
    color.a = alpha < 0 ? 1.0f : static_cast<float>(alpha) / 255.0f;
    return color;
}

engine::Color ColorExtend::SetAlpha(engine::Color color, float alpha) {
    // A negative or NaN alpha means opaque; values above 1 are kept unclamped.
    color.a = alpha < 0.0f || std::isnan(alpha) ? 1.0f : alpha;
    return color;
}

}  // namespace Base
