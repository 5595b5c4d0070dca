/*
 * Fills in what a vehicle record lacks at the moment it is asked for: rank, current upgrade and
 * both lists. The results are stored, so these getters change the record.
 */
#include <cctype>

#include "Base/TextOf.h"
#include "data/VehicleData.h"

namespace Base {

// Once stored, the rank no longer follows star: three stars give "A", and a later change of star
// leaves it until rank is set to empty text.
std::string VehicleData::rank() {
    if (!TextEmpty(_rank))
        return *_rank;
    static const char* const ranks[] = {"D", "C", "B", "A", "S", "SS"};
    _rank = star >= 0 && star <= 5 ? ranks[star] : "-";
    return *_rank;
}

std::shared_ptr<UpgradeItem> VehicleData::current() {
    if (!_current && !upgrade().empty())
        _current = upgrade().front();
    return _current;
}

std::vector<std::shared_ptr<UpgradeItem>>& VehicleData::upgrade() {
    if (!_upgradeList)
        _upgradeList.emplace();
    return *_upgradeList;
}

std::vector<std::shared_ptr<SpecialItem>>& VehicleData::specialList() {
    if (!_specialList)
        _specialList.emplace();
    return *_specialList;
}

std::shared_ptr<SpecialItem> VehicleData::SetSpecialItem(const std::string& partId,
                                                         const std::string& templateName) {
    for (const auto& part : specialList()) {
        if (part && part->id == partId) {
            part->templateName = templateName;
            return part;
        }
    }
    return nullptr;
}

std::shared_ptr<UpgradeItem> VehicleData::GetUpgradeById(const std::string& upgradeId) {
    // Cleared first so that a failed search lets current() fall back to the first upgrade instead
    // of the previous selection.
    _current = nullptr;
    for (const auto& item : upgrade()) {
        if (item && item->id == upgradeId) {
            _current = item;
            break;
        }
    }
    return current();
}

void VehicleData::UpdateById(const std::string& upgradeId) {
    const auto item = GetUpgradeById(upgradeId);
    if (item && !item->isMax())
        item->currentLevel(item->currentLevel() + 1);
}

void VehicleData::Update(const std::shared_ptr<UpgradeItem>& item) {
    if (item && !item->isMax())
        item->currentLevel(item->currentLevel() + 1);
}

void VehicleData::UpdateItemUpdateIdByName() {
    for (const auto& item : upgrade()) {
        if (!item)
            continue;
        std::string id = TextOf(item->name);
        // "Top Speed" becomes "top_speed", the id VehicleBase::topSpeed() searches for. The
        // unsigned char cast matters because tolower is undefined for negative values other than
        // EOF.
        for (char& c : id)
            c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto first = id.find_first_not_of(" \t\r\n\f\v");
        const auto last = id.find_last_not_of(" \t\r\n\f\v");
        // A name with nothing left after trimming gives an empty id.
        item->id = first == std::string::npos ? std::string() : id.substr(first, last - first + 1);
    }
}

}  // namespace Base
