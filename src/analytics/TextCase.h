// Case rules of analytics names and values on UTF-8 text, as the device's en-US culture applies them.
#pragma once

#include <string>
#include <string_view>

namespace Base {

// Lower case (ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic capitals); other characters unchanged.
std::string ToLowerText(std::string_view text);

// Every dotless "ı" (U+0131) as "i".
std::string DotlessIToI(std::string_view text);

// "_" before every A-Z that follows a letter, digit or underscore (the pattern \B[A-Z]), then lower case and
// dotless i to "i": "ADMOB" -> "a_d_m_o_b", "DressingReward" -> "dressing_reward".
std::string SnakeCaseText(std::string_view text);

// The text's first `units` UTF-16 code units (a character outside the BMP counts two and is never split).
std::string CutToUtf16Units(std::string_view text, std::size_t units);

}  // namespace Base
