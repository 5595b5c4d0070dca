/*
 * Reads and writes numbers through the charconv functions, which ignore the locale. Reading trims
 * blanks, takes off the sign, handles the named values and checks the whole grammar before it
 * converts, because the conversion alone would accept a valid start followed by other characters.
 * Writing goes through a local buffer.
 */
#include "analytics/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Base {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

// digits [. digits] [e|E [sign] digits], with at least one digit in the mantissa.
bool IsPlainNumber(std::string_view s) {
    // Digits on both sides of the point are counted together, so ".5" and "5." pass while "."
    // fails.
    std::size_t i = 0, digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i, ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i, ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i, ++expDigits;
        }
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (expDigits == 0) {
            return false;
        }
    }
    // Anything left over refuses the text, so "1,5" fails at the comma.
    return i == s.size();
}

template <class T>
std::string Shortest(T value) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ptr);
}

}  // namespace

std::optional<float> ParseFloatEnUs(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // The sign is taken off here because from_chars does not accept a leading plus. A second sign,
    // as in "+-5", then fails the grammar check.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const float sign = negative ? -1.0f : 1.0f;
    if (EqualsNoCase(text, "Infinity")) {
        return sign * std::numeric_limits<float>::infinity();
    }
    if (EqualsNoCase(text, "NaN")) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (!IsPlainNumber(text)) {
        return std::nullopt;
    }
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as an infinity, too small as zero.
        double wide = 0;
        // The failed float conversion gives no value, so a second read as double tells the
        // direction: "1e39" is above 1 and gives an infinity, "1e-60" gives zero. If double is out
        // of range too, a negative exponent means too small, as in "1e-400".
        auto r = std::from_chars(text.data(), text.data() + text.size(), wide);
        const bool large = r.ec == std::errc() ? std::fabs(wide) > 1.0
                                               : text.find("e-") == std::string_view::npos &&
                                                     text.find("E-") == std::string_view::npos;
        return sign * (large ? std::numeric_limits<float>::infinity() : 0.0f);
    }
    if (ec != std::errc()) {
        return std::nullopt;
    }
    return sign * value;
}

std::string ShortestText(float value) {
    return Shortest(value);
}
std::string ShortestText(double value) {
    return Shortest(value);
}

// Trailing zeros are kept, so 2 with 1 decimal gives "2.0".
std::string FixedText(double value, int decimals) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, ptr);
}

}  // namespace Base
