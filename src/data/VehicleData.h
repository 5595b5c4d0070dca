// Saved shape of a vehicle: its item record plus stars, rank, upgrades and parts.
#pragma once

#include <cstdint>
#include <memory>

#include "Base/ItemData.h"
#include "Base/SpecialItem.h"
#include "Base/UpgradeItem.h"

namespace Base {

class VehicleData : public ItemData {
public:
    std::int32_t star = 1;

    static const engine::nrbf::ClassSchema<VehicleData>& Schema();
    static void Describe(engine::nrbf::Fields<VehicleData>& f);

    // Raw access for the catalogue's save form.
    engine::nrbf::Text _rank = "";
    std::shared_ptr<UpgradeItem> _current;
    engine::nrbf::List<UpgradeItem> _upgradeList;
    engine::nrbf::List<SpecialItem> _specialList;
};

}  // namespace Base
