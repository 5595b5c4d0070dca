#include "Base/ItemData.h"

namespace Base {

void ItemData::Describe(engine::nrbf::Fields<ItemData>& f) {
    using C = ItemData;
    f.Public("name", &C::name)
        .Public("id", &C::id)
        .Public("idThumb", &C::idThumb)
        .Public("index", &C::index)
        .Public("description", &C::description)
        .Public("isPublish", &C::isPublish)
        .Public("unlock", &C::unlock)
        .Public("unlockPrice", &C::unlockPrice)
        .Public("isUnlocked", &C::isUnlocked)
        .Public("currencyType", &C::currencyType)
        .Public("price", &C::price)
        .Public("isOwnerBy", &C::isOwnerBy)
        .Public("isOwnerPay", &C::isOwnerPay)
        .Public("isOwner", &C::isOwner)
        .Public("isSelected", &C::isSelected)
        .Public("count", &C::count)
        .Private("_timeTrial", &C::_timeTrial);
}

const engine::nrbf::ClassSchema<ItemData>& ItemData::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<ItemData>("ItemData", &Describe).Build();
    return schema;
}

}  // namespace Base
