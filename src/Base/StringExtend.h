#pragma once
// Text helpers of the base library: identifiers made from display names.
#include <string>
#include <string_view>

namespace Base {

struct StringExtend {
    // Lower-cases the value, turns blanks and dashes into underscores and a dotless i into "i"; no trimming.
    static std::string RegexToId(std::string_view value);
};

}  // namespace Base
