#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "firebase/RemoteConfig.h"

namespace firebase::remote_config {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

template <class T>
T ParseWhole(const std::string& text, const char* kind) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw std::invalid_argument("[remote_config] \"" + text + "\" is not a " + kind);
    }
    return value;
}

}  // namespace

std::int64_t ConfigValue::LongValue() const {
    return ParseWhole<std::int64_t>(text_, "64-bit integer");
}

double ConfigValue::DoubleValue() const {
    return ParseWhole<double>(text_, "double");
}

bool ConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> kFalse = {"0", "false", "f", "no", "n", "off", ""};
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
