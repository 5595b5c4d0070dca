/*
 * Turns colour markup into runs of text that each carry one colour or none. ParseRichText makes
 * one pass over the input with a stack of open colours. Plain text gathers from plainStart until a
 * valid tag ends it, then Append stores it under the colour on top of the stack. ParseHtmlColor
 * decides whether an opening tag is valid, and StripRichText reuses the same parse, so both agree
 * on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <utility>

namespace engine::ui {
namespace {

// Takes either case and gives -1 for any other character, which ParseHtmlColor uses to reject the
// whole colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

constexpr std::array<std::pair<std::string_view, ColorF>, 10> kNamed = {{
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 0.647058845f, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
}};

// Merging keeps tags that change nothing from splitting the text: "a<color=red></color>b" becomes
// the single uncoloured run "ab".
void Append(std::vector<TextRun>& runs, std::string_view text, const std::optional<ColorF>& color) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color});
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

// Leaves out untouched on failure. Names must match exactly, lower case included.
bool ParseHtmlColor(std::string_view text, ColorF& out) {
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return false;
        }
        // Alpha starts at 1 for the six-digit form: "#FF8000" gives 1, 128/255 (about 0.502), 0
        // and alpha 1.
        std::array<float, 4> channels{0, 0, 0, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]);
            int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) {
                return false;
            }
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const auto& [name, color] : kNamed) {
        if (name == text) {
            out = color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<ColorF> stack;
    auto current = [&]() -> std::optional<ColorF> {
        if (stack.empty()) {
            return std::nullopt;
        }
        return stack.back();
    };
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        // With no colour open, a closing tag falls through and stays in the text as written.
        if (rest.starts_with(kClose) && !stack.empty()) {
            Append(runs, text.substr(plainStart, i - plainStart), current());
            stack.pop_back();
            i += kClose.size();
            plainStart = i;
            continue;
        }
        if (rest.starts_with(kOpen)) {
            std::size_t end = rest.find('>');
            ColorF color;
            if (end != std::string_view::npos) {
                std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                    value = value.substr(1, value.size() - 2);
                }
                if (ParseHtmlColor(value, color)) {
                    Append(runs, text.substr(plainStart, i - plainStart), current());
                    stack.push_back(color);
                    // The index end counts from the start of rest, which is i, so this lands just
                    // past the '>'.
                    i += end + 1;
                    plainStart = i;
                    continue;
                }
            }
        }
        // Not a tag: plainStart stays where it is, so the '<' is kept as plain text.
        ++i;
    }
    // The tail takes the colour still open, so an unclosed tag colours everything to the end.
    Append(runs, text.substr(plainStart), current());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text)) {
        out += run.text;
    }
    return out;
}

}  // namespace engine::ui
