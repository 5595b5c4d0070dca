#pragma once
// The price rule that the template catalogues' ForceData applies per position: the first fifteen items of
// unlock type 1 alternate between level and soft prices, with every third from the third an ad unlock.
#include "Base/CurrencyType.h"

namespace Base {

struct ForcedPrice {
    CurrencyType currencyType;
    int price;
};

// position counts from 0; fullPrice is what the item costs when it is not an ad unlock.
ForcedPrice ForcedPriceAt(int position, int unlockType, int fullPrice);

}  // namespace Base
