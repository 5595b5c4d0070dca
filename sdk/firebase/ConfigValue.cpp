/*
 * Converts the text of a remote config value to a number, a boolean or bytes when asked. The
 * number and boolean readers need the whole text to fit and throw std::invalid_argument otherwise;
 * the bytes are a plain copy. ParseWhole does the strict part for both number readers, which first
 * deal with the signs and blanks that std::from_chars would not take.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "firebase/RemoteConfig.h"

namespace firebase::remote_config {
namespace {

std::string Lower(std::string s) {
    // std::tolower is undefined for most negative values, so the characters come in as unsigned
    // char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

template <class T>
T ParseWhole(const std::string& text, const char* kind) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number out of range sets ec, and "12x" parses as 12 but leaves ptr before end; both throw.
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw std::invalid_argument("[remote_config] \"" + text + "\" is not a " + kind);
    }
    return value;
}

}  // namespace

// Like the platform's integer parsing: an optional sign, digits, nothing else.
std::int64_t ConfigValue::LongValue() const {
    std::string digits = text_;
    // from_chars takes no leading plus, so "+5" becomes "5". "+-5" keeps its plus and is rejected;
    // without the last test it would read as -5.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
        digits.erase(0, 1);
    }
    return ParseWhole<std::int64_t>(digits, "64-bit integer");
}

// Like the platform's double parsing: surrounding blanks, an optional sign, "Infinity" and "NaN" allowed.
double ConfigValue::DoubleValue() const {
    std::string_view t = text_;
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') {
        t.remove_prefix(1);
    }
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') {
        t.remove_suffix(1);
    }
    double sign = 1;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        sign = t.front() == '-' ? -1 : 1;
        t.remove_prefix(1);
    }
    if (t == "Infinity") {
        return sign * std::numeric_limits<double>::infinity();
    }
    if (t == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // One sign is gone by now, and from_chars would take another minus: "--5" would otherwise come
    // out as 5. A sign alone ends here too.
    if (t.empty() || t.front() == '+' || t.front() == '-') {
        throw std::invalid_argument("[remote_config] \"" + text_ + "\" is not a double");
    }
    return sign * ParseWhole<double>(std::string(t), "double");
}

bool ConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> kFalse = {"0", "false", "f", "no", "n", "off", ""};
    // The tables hold lower case only; this lets "TRUE" and "On" match.
    const auto lower = Lower(text_);
    if (std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end()) {
        return true;
    }
    if (std::find(kFalse.begin(), kFalse.end(), lower) != kFalse.end()) {
        return false;
    }
    throw std::invalid_argument("[remote_config] \"" + text_ + "\" is not a boolean");
}

std::vector<std::uint8_t> ConfigValue::ByteArrayValue() const {
    return {text_.begin(), text_.end()};
}

}  // namespace firebase::remote_config
