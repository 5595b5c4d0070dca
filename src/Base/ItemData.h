// Item record of the catalogues: identity, unlock rule, price, ownership and selection flags,
// a use count and an optional trial end.
#pragma once

#include <cstdint>

#include "Base/CurrencyType.h"
#include "engine/nrbf/Schema.h"

namespace Base {

class ItemData {
public:
    virtual ~ItemData() = default;

    engine::nrbf::Text name;
    engine::nrbf::Text id;
    engine::nrbf::Text idThumb;
    std::int32_t index = 0;
    engine::nrbf::Text description;
    bool isPublish = true;
    CurrencyType unlock = CurrencyType::Level;
    std::int32_t unlockPrice = 1;
    bool isUnlocked = false;
    CurrencyType currencyType = CurrencyType::Soft;
    std::int32_t price = 1;
    CurrencyType isOwnerBy = CurrencyType::Soft;
    std::int32_t isOwnerPay = 0;
    bool isOwner = false;
    bool isSelected = false;
    std::int32_t count = -1;

    // Trial end as date-time ticks (100 ns units from the start of year 1). The getter reads
    // the preference named by the item's id while the field is 0; the setter writes it there.
    std::int64_t timeTrial();
    void timeTrial(std::int64_t ticks);
    bool isTrial();

    // The stored ticks as they are, for copying between records (no preference involved).
    std::int64_t timeTrialTicks() const { return _timeTrial; }
    void timeTrialTicks(std::int64_t ticks) { _timeTrial = ticks; }

    // The progress a save list keeps of an item: id, unlock, selection, ownership, count and the
    // amount paid. The trial end and the kind of payment are the caller's choice.
    void CopySavedStateFrom(const ItemData& from);

    static const engine::nrbf::ClassSchema<ItemData>& Schema();
    static void Describe(engine::nrbf::Fields<ItemData>& f);

private:
    std::int64_t _timeTrial = 0;
};

}  // namespace Base
