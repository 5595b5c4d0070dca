/*
 * Picks currency and price from an item's position and unlock type.
 */
#include "data/ForcedPrice.h"

namespace Base {

ForcedPrice ForcedPriceAt(int i, int unlockType, int fullPrice) {
    if (unlockType != 1 || i >= 15)
        return {CurrencyType::Level, fullPrice};
    // Positions 0 to 6 give Level, Level, Soft, Ad 1, Soft, Level, Ad 2.
    if (i == 0 || i % 3 != 0) {
        return {i == 0 || i % 2 == 1 ? CurrencyType::Level : CurrencyType::Soft, fullPrice};
    }
    return {CurrencyType::Ad, i / 3};
}

}  // namespace Base
