/*
 * Turns UTF-8 text into coloured runs, lays them out in lines and blends each glyph's coverage
 * into the raster. LayOut is the shared centre: it flattens the runs into code points that
 * remember their run, then wraps them. Both MeasureText and DrawText go through it, so a measured
 * size matches the drawn one when the style, font and width are the same. Glyph positions stay
 * relative to their line's start until DrawText applies the anchor.
 */
#include "Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the sequence length; a stray continuation byte gives 0.
        // For E2 82 AC the length is 3, and the payloads 2, 02 and 2C join six bits at a time into
        // U+20AC.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        // A sequence cut off by the end of the text is rejected here, before any byte past the end
        // is read.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc >> 6) == 2;
            cp = cp << 6 | (cc & 0x3f);
        }
        if (ok && (cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)))
            ok = false;
        out.push_back(ok ? cp : U'\uFFFD');
        // A bad sequence advances by one byte only, so a valid character right after a broken lead
        // byte is still decoded.
        i += ok ? len : 1;
    }
    return out;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<Rgba> ParseColorValue(std::string_view v) {
    // The length test keeps a lone quote mark, which is both front and back, from making the size
    // below wrap around.
    if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    struct Named {
        std::string_view name;
        Rgba color;
    };
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNames) {
        if (v == n.name)
            return n.color;
    }
    if (v.size() < 2 || v[0] != '#')
        return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8)
        return std::nullopt;
    // Alpha stays 1 when only six digits are given: #FF8000 becomes 1, 128/255, 0, 1.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k < v.size() / 2; ++k) {
        int hi = HexDigit(v[2 * k]), lo = HexDigit(v[2 * k + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Rgba{ch[0], ch[1], ch[2], ch[3]};
}

// One laid-out glyph.
struct Placed {
    char32_t cp;
    float x;  // pen position from the line's start
    std::size_t run;
};

// The width is filled in when the line is finished and leaves out trailing spaces.
struct Line {
    std::vector<Placed> glyphs;
    float width = 0.0f;
};

struct Layout {
    std::vector<Line> lines;
    float lineHeight = 0.0f;
    FontMetrics metrics;
};

Layout LayOut(std::span<const TextRun> runs, const TextStyle& style, float maxWidth, Font& font) {
    Layout layout;
    // Layout and drawing must use the same quantized size, or the advances would not match the
    // glyphs drawn.
    const float size = Font::QuantizeSize(style.size);
    layout.metrics = font.Metrics(size);
    layout.lineHeight = layout.metrics.LineHeight() * style.lineSpacing;
    const bool wrap = style.wrap && maxWidth > 0.0f;

    struct Char {
        char32_t cp;
        std::size_t run;
    };
    // With the runs flattened, wrapping and kerning work across run borders, so a word in two
    // colours still moves as one.
    std::vector<Char> chars;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (char32_t cp : DecodeUtf8(runs[r].text)) chars.push_back({cp, r});
    }

    Line line;
    float pen = 0.0f;
    char32_t prev = 0;
    std::size_t lastSpace = 0;  // index in line.glyphs after the last space, 0 for none
    // Closes the line and resets all per-line state. Spaces add nothing to the width, so one
    // hanging at the end does not shift centred or right-aligned text.
    auto finish = [&] {
        line.width = 0.0f;
        for (const Placed& p : line.glyphs) {
            if (p.cp != U' ')
                line.width = std::max(line.width, p.x + font.Advance(p.cp, size));
        }
        layout.lines.push_back(std::move(line));
        line = Line{};
        pen = 0.0f;
        prev = 0;
        lastSpace = 0;
    };
    for (const Char& c : chars) {
        if (c.cp == U'\n') {
            finish();
            continue;
        }
        if (c.cp == U'\r')
            continue;
        float advance = font.Advance(c.cp, size);
        float x = pen + (prev != 0 ? font.Kerning(prev, c.cp, size) : 0.0f);
        // A space never starts a new line but may hang past the edge. A glyph wider than maxWidth
        // stays on an empty line, since breaking there would gain nothing.
        if (wrap && c.cp != U' ' && x + advance > maxWidth && !line.glyphs.empty()) {
            // Move the current word to a new line, or break the word when it is the whole line.
            std::vector<Placed> carried;
            // For "ab cd" with advances of 10, no kerning and a maxWidth of 45, d would end at 50.
            // lastSpace is 3, so c is carried over, the first line's width is 20, and c and d land
            // at 0 and 10.
            if (lastSpace > 0) {
                carried.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace),
                               line.glyphs.end());
                line.glyphs.resize(lastSpace);
            }
            finish();
            // The carried glyphs are placed afresh from pen 0, as their old positions and first
            // kerning belong to the line just closed. They hold no space, so lastSpace rightly
            // stays 0.
            for (const Placed& p : carried) {
                float px = pen + (prev != 0 ? font.Kerning(prev, p.cp, size) : 0.0f);
                line.glyphs.push_back({p.cp, px, p.run});
                pen = px + font.Advance(p.cp, size);
                prev = p.cp;
            }
            x = pen + (prev != 0 ? font.Kerning(prev, c.cp, size) : 0.0f);
        }
        line.glyphs.push_back({c.cp, x, c.run});
        pen = x + advance;
        prev = c.cp;
        if (c.cp == U' ')
            lastSpace = line.glyphs.size();
    }
    // Runs even with nothing pending, so empty text counts as one line and a final newline adds an
    // empty one.
    finish();
    return layout;
}

// Column and RowOf rely on TextAnchor listing its values row by row, three to a row: LowerCenter
// is 7, giving column 1 and row 2.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int RowOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

// The stack's top is the colour in force and its bottom is `base`, which is never popped. A colour
// tag left open lasts to the end of the text.
std::vector<TextRun> ParseColorTags(std::string_view text, Rgba base) {
    std::vector<TextRun> runs;
    std::vector<Rgba> stack{base};
    std::string current;
    // Must run before the stack changes, because the collected text takes the colour on top.
    // Neighbouring pieces of equal colour are joined into one run.
    auto flush = [&] {
        if (current.empty())
            return;
        if (!runs.empty() && runs.back().color == stack.back()) {
            runs.back().text += current;
        } else {
            runs.push_back({std::move(current), stack.back()});
        }
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    // When the value does not parse, control falls through to the plain-text step,
                    // which keeps the '<' and then the rest of the tag.
                    if (auto c = ParseColorValue(tag.substr(6))) {
                        flush();
                        stack.push_back(*c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    // Bold and italic tags are dropped without a flush, so "a<b>c" stays a single
                    // run "ac".
                    i = close + 1;
                    continue;
                }
            }
        }
        current.push_back(text[i++]);
    }
    flush();
    return runs;
}

std::string StripColorTags(std::string_view text) {
    std::string out;
    // The base colour does not matter here, as only the text of the runs is kept.
    for (const TextRun& r : ParseColorTags(text, {})) out += r.text;
    return out;
}

TextExtent MeasureText(std::span<const TextRun> runs, const TextStyle& style, float maxWidth, Font& font) {
    Layout layout = LayOut(runs, style, maxWidth, font);
    TextExtent e;
    for (const Line& l : layout.lines) e.width = std::max(e.width, l.width);
    e.lines = static_cast<int>(layout.lines.size());
    e.height = layout.lineHeight * static_cast<float>(e.lines);
    return e;
}

TextExtent MeasureText(std::string_view text, const TextStyle& style, float maxWidth, Font& font) {
    TextRun run{std::string(text), {}};
    return MeasureText(std::span<const TextRun>(&run, 1), style, maxWidth, font);
}

void DrawText(Raster& raster, std::span<const TextRun> runs, const TextStyle& style, PixelRect rect,
              Font& font) {
    if (!font.Loaded() || !(style.size > 0.0f))
        return;
    // The rect's width is the wrap limit, so a rect of zero width turns wrapping off.
    Layout layout = LayOut(runs, style, rect.w, font);
    const float size = Font::QuantizeSize(style.size);
    const float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
    const int row = RowOf(style.anchor), column = Column(style.anchor);
    // A block taller than the rect gives a negative offset: a block of 140 centred in 100 starts
    // 20 above the rect and ends 20 below it.
    float top = rect.y + (row == 0 ? 0.0f : row == 1 ? (rect.h - blockHeight) * 0.5f : rect.h - blockHeight);
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const Line& line = layout.lines[li];
        float left = rect.x + (column == 0   ? 0.0f
                               : column == 1 ? (rect.w - line.width) * 0.5f
                                             : rect.w - line.width);
        // Rounded once per line, so that all its glyphs sit on the same pixel row.
        float baseline = std::round(top + layout.lineHeight * static_cast<float>(li) + layout.metrics.ascent);
        for (const Placed& p : line.glyphs) {
            const Glyph& g = font.GlyphFor(p.cp, size);
            if (g.coverage.empty())
                continue;
            int gx = static_cast<int>(std::lround(left + p.x)) + g.offsetX;
            int gy = static_cast<int>(baseline) + g.offsetY;
            raster.BlendMask(gx, gy, g.width, g.height, g.coverage.data(), g.width, runs[p.run].color);
        }
    }
}

void DrawText(Raster& raster, std::string_view text, Rgba color, const TextStyle& style, PixelRect rect,
              Font& font) {
    TextRun run{std::string(text), color};
    DrawText(raster, std::span<const TextRun>(&run, 1), style, rect, font);
}

}  // namespace engine
