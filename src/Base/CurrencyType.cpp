/*
 * Maps each price kind to its name; a number outside the enum, such as 6, gives an empty text.
 */
#include "Base/CurrencyType.h"

namespace Base {

std::string_view ToString(CurrencyType type) {
    switch (type) {
        case CurrencyType::Level:
            return "Level";
        case CurrencyType::Ad:
            return "Ad";
        case CurrencyType::Soft:
            return "Soft";
        case CurrencyType::Hard:
            return "Hard";
        case CurrencyType::VIP:
            return "VIP";
        case CurrencyType::Other:
            return "Other";
    }
    return "";
}

}  // namespace Base
