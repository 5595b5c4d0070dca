/*
 * Changes text by decoding UTF-8 into code points, working on those, and encoding the result
 * again. Lower-casing uses fixed code point ranges, so the machine's locale has no influence. The
 * snake case form builds on the lower-casing and the dotless i replacement, in that order.
 */
#include "analytics/TextCase.h"

#include <cstdint>
#include <vector>

namespace Base {
namespace {

constexpr char32_t kDotlessI = 0x0131;

// Decodes UTF-8; a malformed byte is read as the Latin-1 character of that value, so no text is dropped.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one. For C3 A9 the length is 2, the lead leaves 0x03, and adding the low six bits of A9
        // gives U+00E9.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Just one byte is consumed, so decoding picks up again at the very next byte. Encoding
        // later writes such a byte, if 0x80 or above, as two bytes.
        if (!ok) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

void Encode(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeAll(const std::vector<char32_t>& cps) {
    std::string out;
    for (auto cp : cps) {
        Encode(out, cp);
    }
    return out;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 0x20;
    }
    if (c < 0xC0) {
        return c;
    }
    // U+00D7 is the multiplication sign, which sits among the capitals and has no lower case.
    if (c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    if (c == 0x0130) {
        return 'i';  // capital dotted I
    }
    // This capital's lower case lies back in Latin-1, so the pair rules below cannot reach it.
    if (c == 0x0178) {
        return 0xFF;
    }
    // In these ranges a capital is even and its small letter follows it: U+0100 becomes U+0101.
    if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) {
        return (c % 2 == 0) ? c + 1 : c;
    }
    // Here the parity is reversed, with capitals on odd values: U+0139 becomes U+013A.
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) {
        return (c % 2 == 1) ? c + 1 : c;
    }
    // U+03A2 is an unassigned gap in the Greek capitals.
    if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) {
        return c + 0x20;
    }
    if (c >= 0x0410 && c <= 0x042F) {
        return c + 0x20;
    }
    // This Cyrillic block lies 0x50 below its small letters, unlike the main alphabet above:
    // U+0401 becomes U+0451.
    if (c >= 0x0400 && c <= 0x040F) {
        return c + 0x50;
    }
    return c;
}

// A "word" character of the regular expression: letter, digit, underscore (non-ASCII letters included).
bool IsWord(char32_t c) {
    if (c < 0x80) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    if (c < 0xC0) {
        return c == 0xAA || c == 0xB5 || c == 0xBA;
    }
    return c != 0xD7 && c != 0xF7;
}

}  // namespace

std::string ToLowerText(std::string_view text) {
    auto cps = Decode(text);
    for (auto& c : cps) {
        c = Lower(c);
    }
    return EncodeAll(cps);
}

std::string DotlessIToI(std::string_view text) {
    auto cps = Decode(text);
    for (auto& c : cps) {
        if (c == kDotlessI) {
            c = 'i';
        }
    }
    return EncodeAll(cps);
}

std::string SnakeCaseText(std::string_view text) {
    const auto cps = Decode(text);
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        // The test looks at the source text, not the output, so an underscore already there counts
        // as a word character: "A_B" becomes "a__b". A space does not, so "My Name" becomes "my
        // name".
        if (c >= 'A' && c <= 'Z' && i > 0 && IsWord(cps[i - 1])) {
            out.push_back('_');
        }
        out.push_back(c);
    }
    // Lower-casing must come after the loop, which needs the capitals to find the places for
    // underscores.
    return DotlessIToI(ToLowerText(EncodeAll(out)));
}

std::string CutToUtf16Units(std::string_view text, std::size_t units) {
    const auto cps = Decode(text);
    std::string out;
    std::size_t used = 0;
    for (auto c : cps) {
        const std::size_t width = c >= 0x10000 ? 2 : 1;
        // Stopping at the first character that does not fit keeps the result a prefix. An "a"
        // followed by U+1F600, cut to 2 units, gives "a", since the second character needs two
        // units of its own.
        if (used + width > units) {
            break;
        }
        used += width;
        Encode(out, c);
    }
    return out;
}

}  // namespace Base
