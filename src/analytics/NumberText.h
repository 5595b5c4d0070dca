// Numbers read and written as text the en-US way, whatever the machine's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base {

// Leading and trailing blanks, a leading sign, a decimal point and an exponent are allowed (no thousands
// separators); "Infinity" and "NaN" too. A value beyond float's range reads as an infinity.
std::optional<float> ParseFloatEnUs(std::string_view text);

// The shortest text that reads back as the same value ("1.5", "0.1", "1e+20").
std::string ShortestText(float value);
std::string ShortestText(double value);

// Fixed-point with the given number of decimals ("2.5" with 1 decimal).
std::string FixedText(double value, int decimals);

}  // namespace Base
