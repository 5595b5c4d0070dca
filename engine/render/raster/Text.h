#pragma once
// Text layout and drawing: coloured runs, word wrap, the nine alignments, and the colour tag
// (<color=#RRGGBBAA> ... </color>) turned into runs.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Font.h"
#include "Raster.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextRun {
    std::string text;  // UTF-8
    Rgba color;
};

struct TextStyle {
    float size = 32.0f;  // em size in pixels
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at spaces to fit the rect's width
    float lineSpacing = 1.0f;
};

struct TextExtent {
    float width = 0.0f;
    float height = 0.0f;
    int lines = 0;
};

// Splits text with colour tags into runs; `base` colours text outside any tag. Tags nest; an unknown
// or malformed tag stays as text.
std::vector<TextRun> ParseColorTags(std::string_view text, Rgba base);
// The text without its colour tags.
std::string StripColorTags(std::string_view text);

// Size of the laid-out text; maxWidth <= 0 means no wrapping.
TextExtent MeasureText(std::span<const TextRun> runs, const TextStyle& style, float maxWidth,
                       Font& font = Font::Default());
TextExtent MeasureText(std::string_view text, const TextStyle& style, float maxWidth,
                       Font& font = Font::Default());

// Draws into `rect` with the style's alignment; text that does not fit overflows the rect.
void DrawText(Raster& raster, std::span<const TextRun> runs, const TextStyle& style, PixelRect rect,
              Font& font = Font::Default());
void DrawText(Raster& raster, std::string_view text, Rgba color, const TextStyle& style, PixelRect rect,
              Font& font = Font::Default());

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
