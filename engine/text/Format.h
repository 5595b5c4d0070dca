#pragma once
// Number and value texts as the game shows and logs them.
#include <string>
#include <string_view>

namespace engine::text {

// Custom numeric formats of '#' and '0' digits with an optional '.', e.g. "#0", "#0.0", "#0.00",
// "#0.00000000": '0' places always show, '#' places only when needed; halves round away from zero. A float
// is first taken to 7 significant digits, a double to 15, as the platform the game was written for does.
std::string Format(float value, std::string_view format);
std::string Format(double value, std::string_view format);
inline std::string Format(int value, std::string_view format) {
    return Format(static_cast<double>(value), format);
}

// Default text of a float and a double: the shortest form that reads back to the same value
// ("0.1", "1", "1E-05", "1.5E+15").
std::string ToString(float value);
std::string ToString(double value);
inline std::string ToString(int value) {
    return std::to_string(value);
}
inline std::string ToString(long long value) {
    return std::to_string(value);
}
inline std::string ToString(bool value) {
    return value ? "True" : "False";
}
std::string ToString(const char* value) = delete;  // would pick bool

}  // namespace engine::text
