#pragma once
// The text's colour markup: `<color=#RRGGBBAA>...</color>` (also #RRGGBB and a few names), nested.
// Anything that is not a well-formed tag is shown as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    std::optional<ColorF> color;  // none: the text's own colour
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits marked-up text into runs of one colour each; adjacent runs of one colour are merged.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its colour tags.
std::string StripRichText(std::string_view text);

// "#RRGGBBAA", "#RRGGBB" or a colour name; false when it is none of them.
bool ParseHtmlColor(std::string_view text, ColorF& out);

}  // namespace engine::ui
