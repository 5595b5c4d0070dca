#pragma once
// A TrueType font (DejaVu Sans by default) with its rendered glyphs cached per size, and its advances and
// kerning per codepoint (text is laid out again every frame).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// One rendered glyph: an 8-bit coverage bitmap placed relative to the pen on the baseline.
struct Glyph {
    int offsetX = 0;  // left edge, from the pen
    int offsetY = 0;  // top edge, from the baseline (negative: above it)
    int width = 0;
    int height = 0;
    float advance = 0.0f;
    std::vector<std::uint8_t> coverage;
};

struct FontMetrics {
    float ascent = 0.0f;   // above the baseline, positive
    float descent = 0.0f;  // below the baseline, positive
    float lineGap = 0.0f;
    float LineHeight() const { return ascent + descent + lineGap; }
};

class Font {
public:
    // The process-wide DejaVu Sans; not Loaded() when the font file is missing (text then draws nothing).
    static Font& Default();
    // The TrueType file at `file`, or an unloaded font.
    static std::unique_ptr<Font> FromFile(const std::filesystem::path& file);

    explicit Font(std::vector<std::uint8_t> data);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Loaded() const { return info_ != nullptr; }

    // Sizes are em sizes in pixels; they are rounded to a quarter pixel so cached glyphs are shared.
    static float QuantizeSize(float size);
    FontMetrics Metrics(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    const Glyph& GlyphFor(char32_t codepoint, float size);
    std::size_t CachedGlyphCount() const { return cache_.size(); }

private:
    struct Info;
    float ScaleFor(float size) const;
    // In font units, each looked up in the font's tables once.
    int AdvanceUnits(char32_t codepoint) const;
    int KerningUnits(char32_t left, char32_t right) const;

    std::vector<std::uint8_t> data_;
    std::unique_ptr<Info> info_;
    std::unordered_map<std::uint64_t, Glyph> cache_;
    mutable std::unordered_map<char32_t, int> advances_;
    mutable std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace engine
