// Price kind of item records and of the configuration's revive setting.
#pragma once

#include <cstdint>
#include <string_view>

namespace Base {

enum class CurrencyType : std::int32_t { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 };

std::string_view ToString(CurrencyType type);

// The enum's class name in save files.
constexpr std::string_view NrbfEnumName(CurrencyType) {
    return "CurrencyType";
}

}  // namespace Base
