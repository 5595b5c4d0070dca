// Saved shape of a vehicle: its item record plus stars, rank, upgrades and parts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    // --- Behaviour of a vehicle record (VehicleDataBehaviour.cpp) ---------------------------------
    // The stored rank, else the letter of the star count ("D" for 0 to "SS" for 5, "-" otherwise), stored.
    std::string rank();
    void rank(std::string value) { _rank = std::move(value); }
    // The current upgrade, else the first of the list (stored).
    std::shared_ptr<UpgradeItem> current();
    void current(std::shared_ptr<UpgradeItem> item) { _current = std::move(item); }
    // The lists, created empty when missing.
    std::vector<std::shared_ptr<UpgradeItem>>& upgrade();
    void upgrade(std::vector<std::shared_ptr<UpgradeItem>> list) { _upgradeList = std::move(list); }
    std::vector<std::shared_ptr<SpecialItem>>& specialList();
    void specialList(std::vector<std::shared_ptr<SpecialItem>> list) { _specialList = std::move(list); }
    // The first part with that id takes the template name; none when there is no such part.
    std::shared_ptr<SpecialItem> SetSpecialItem(const std::string& partId, const std::string& templateName);
    // Makes the first upgrade with that id current (the first upgrade when none has it) and returns it.
    std::shared_ptr<UpgradeItem> GetUpgradeById(const std::string& upgradeId);
    // The same selection, then one level up unless it is at its maximum.
    void UpdateById(const std::string& upgradeId);
    void Update(const std::shared_ptr<UpgradeItem>& item);
    // Every upgrade's id from its name: lower case, blanks as underscores, trimmed.
    void UpdateItemUpdateIdByName();
};

}  // namespace Base
