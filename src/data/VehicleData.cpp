/*
 * Maps a vehicle's saved fields to their stored names; the name strings are part of the save
 * format and must stay in step with existing saves.
 */
#include "data/VehicleData.h"

namespace Base {

void VehicleData::Describe(engine::nrbf::Fields<VehicleData>& f) {
    using C = VehicleData;
    f.Public("star", &C::star)
        .Private("_rank", &C::_rank)
        .Private("_current", &C::_current)
        .Private("_upgradeList", &C::_upgradeList)
        .Private("_specialList", &C::_specialList);
}

// Built on the first call and shared afterwards.
const engine::nrbf::ClassSchema<VehicleData>& VehicleData::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<VehicleData>("VehicleData", &Describe)
                                   .Base<ItemData>("ItemData", &ItemData::Describe)
                                   .Build();
    return schema;
}

}  // namespace Base
