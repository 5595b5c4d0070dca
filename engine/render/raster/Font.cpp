/*
 * Reads a TrueType file into memory and answers metrics, advances, kerning and coverage bitmaps
 * through stb_truetype. A font that fails to load has no `info_`, and its measurements come back
 * as zeros. Sizes are quantized before scaling, so layout and bitmaps agree. Advances and kernings
 * are cached in font units for use at any size, glyphs once per size. Even const calls fill caches
 * without a lock, so threads sharing a font must take turns.
 */
#include "Font.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {

struct Font::Info {
    stbtt_fontinfo font{};
};

namespace {
constexpr const char* kDefaultFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

// An unreadable file gives no bytes, which the constructor turns into an unloaded font.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// The search runs once, on first use: HOUSE_FONT first, then the listed files if that does not
// load. The last resort is an unloaded font, so the reference is always valid.
Font& Font::Default() {
    static std::unique_ptr<Font> font = [] {
        if (const char* custom = std::getenv("HOUSE_FONT")) {
            auto f = FromFile(custom);
            if (f->Loaded())
                return f;
        }
        for (const char* file : kDefaultFontFiles) {
            auto f = FromFile(file);
            if (f->Loaded())
                return f;
        }
        return std::make_unique<Font>(std::vector<std::uint8_t>{});
    }();
    return *font;
}

std::unique_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    return std::make_unique<Font>(ReadAll(file));
}

// stb_truetype keeps a pointer into `data_` rather than a copy, so the bytes must stay unchanged
// while `info_` is in use.
Font::Font(std::vector<std::uint8_t> data) : data_(std::move(data)) {
    if (data_.empty())
        return;
    auto info = std::make_unique<Info>();
    int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info->font, data_.data(), offset) == 0)
        return;
    info_ = std::move(info);
}

// Defined here because destroying `info_` needs the complete Info type.
Font::~Font() = default;

float Font::QuantizeSize(float size) {
    if (!(size > 0.0f))
        return 0.0f;
    // 12.3 becomes round(49.2) / 4 = 12.25; sizes under an eighth of a pixel become 0.
    return std::round(std::min(size, 4096.0f) * 4.0f) / 4.0f;
}

float Font::ScaleFor(float size) const {
    return info_ ? stbtt_ScaleForMappingEmToPixels(&info_->font, QuantizeSize(size)) : 0.0f;
}

FontMetrics Font::Metrics(float size) const {
    if (!info_)
        return {};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    float s = ScaleFor(size);
    // The font's descent is negative below the baseline; FontMetrics wants it positive.
    return {ascent * s, -descent * s, gap * s};
}

// Callers must check `info_` first. The zero inserted is a placeholder, filled through the
// iterator on the first request.
int Font::AdvanceUnits(char32_t codepoint) const {
    const auto [at, added] = advances_.try_emplace(codepoint, 0);
    if (added) {
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(codepoint), &at->second, &bearing);
    }
    return at->second;
}

int Font::KerningUnits(char32_t left, char32_t right) const {
    // The left codepoint takes the high half, so a pair and its reverse have separate entries.
    const auto [at, added] = kernings_.try_emplace(std::uint64_t{left} << 32 | right, 0);
    if (added) {
        at->second =
            stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right));
    }
    return at->second;
}

float Font::Advance(char32_t codepoint, float size) const {
    if (!info_)
        return 0.0f;
    return AdvanceUnits(codepoint) * ScaleFor(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (!info_)
        return 0.0f;
    return KerningUnits(left, right) * ScaleFor(size);
}

// The reference outlives later calls, since unordered_map keeps its elements in place when it
// grows and nothing here erases them.
const Glyph& Font::GlyphFor(char32_t codepoint, float size) {
    float q = QuantizeSize(size);
    // q * 4 is a whole number after quantizing, so 12.25 is keyed exactly as 49.
    std::uint64_t key = std::uint64_t{codepoint} << 32 | static_cast<std::uint32_t>(q * 4.0f);
    auto found = cache_.find(key);
    if (found != cache_.end())
        return found->second;
    Glyph g;
    if (info_ && q > 0.0f) {
        float s = ScaleFor(q);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(&info_->font, static_cast<int>(codepoint), s, s, &x0, &y0, &x1, &y1);
        g.offsetX = x0;
        g.offsetY = y0;
        g.width = std::max(0, x1 - x0);
        g.height = std::max(0, y1 - y0);
        g.advance = Advance(codepoint, q);
        // A glyph without ink, such as a space, keeps its advance but has no bitmap.
        if (g.width > 0 && g.height > 0) {
            g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
            stbtt_MakeCodepointBitmap(&info_->font, g.coverage.data(), g.width, g.height, g.width, s, s,
                                      static_cast<int>(codepoint));
        }
    }
    return cache_.emplace(key, std::move(g)).first->second;
}

}  // namespace engine
