/*
 * Manages the vehicle catalogue through its life: cloning, resetting, merging saved progress,
 * writing it back and computing prices and upgrade ranges. Saved records are matched to vehicles
 * by id and carry only progress, while authored values such as star and price stay with the
 * catalogue. ForceData derives those authored values from a vehicle's position in the list, so
 * reordering the list changes them. The two suggestions live in the preference store as ids and
 * are turned back into vehicles on each read.
 */
#include "data/VehicleDatas.h"

#include <algorithm>

#include "Base/TextOf.h"
#include "data/DataManager.h"
#include "data/ForcedPrice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Base {

namespace {

constexpr const char* kSuggestion00 = "newVehicleUnlocked_00";
constexpr const char* kSuggestion01 = "newVehicleUnlocked_01";

// valueBase and valueMax of an upgrade from the catalogue's base and maximum, as whole numbers. The star
// term is taken in double precision, the rest in single precision, as the authoring tool did.
void ForceUpgradeValues(UpgradeItem& item, int base, int max, int d, int star, float scale) {
    // Position 3 has d = 4 and two stars. With speed 190 to 210 and scale 0.1, valueBase is 190 +
    // 76 = 266, and valueMax is 210 + 84 + 4.2 = 298.2, cut to 298. The casts truncate, so
    // changing the precision of a term can shift a result by one.
    item.valueBase =
        static_cast<float>(static_cast<int>(static_cast<float>(base) + static_cast<float>(base * d) * scale));
    const float single = static_cast<float>(max) + static_cast<float>(max * d) * scale;
    item.valueMax = static_cast<float>(static_cast<int>(static_cast<double>(single) + (max * star) * 0.01));
}

// The first three vehicles lean towards speed or acceleration by the parity of their position.
void ForceLeaningValues(UpgradeItem& item, int base, int max, int sign, int d, float scale) {
    // Unlike valueMax, valueBase keeps its fraction. For speed at position 0 (sign -1, d = 1) it
    // is 190 - 3.8 = 186.2, while valueMax is 210 + 21 - 4.2 = 226.8, cut to 226.
    item.valueBase = static_cast<float>(base + (base * sign * d) * 0.02);
    const float single = static_cast<float>(max) + static_cast<float>(max * d) * scale;
    item.valueMax =
        static_cast<float>(static_cast<int>((max * sign * d) * 0.02 + static_cast<double>(single)));
}

}  // namespace

std::shared_ptr<VehicleDatas> VehicleDatas::Clone() const {
    // This copies the list of pointers only, so both catalogues share their vehicles until the
    // loop swaps in fresh ones.
    auto copy = std::make_shared<VehicleDatas>(*this);
    copy->_current = nullptr;
    for (auto& vehicle : copy->list) {
        auto fresh = std::make_shared<VehicleBase>(*vehicle);
        std::vector<std::shared_ptr<UpgradeItem>> upgrades;
        // Null entries stay null, which keeps the positions in the copied list equal to those in
        // the source.
        for (const auto& u : vehicle->upgrade())
            upgrades.push_back(u ? std::make_shared<UpgradeItem>(*u) : nullptr);
        std::vector<std::shared_ptr<SpecialItem>> parts;
        for (const auto& p : vehicle->specialList())
            parts.push_back(p ? std::make_shared<SpecialItem>(*p) : nullptr);
        // Also clears the caches copied with the vehicle, which would otherwise still point at the
        // source's records.
        fresh->ReplaceLists(std::move(upgrades), std::move(parts));
        // The comparison must come before the entry is overwritten, while vehicle is still the
        // source's pointer. It makes the copy's current vehicle one of its own.
        if (vehicle == _current)
            copy->_current = fresh;
        vehicle = std::move(fresh);
    }
    return copy;
}

// Vehicles without a saved record keep their state, and records whose id is no longer in the
// catalogue are skipped.
void VehicleDatas::UpdateFromSaveData(const engine::nrbf::List<VehicleData>& saved) {
    if (!saved)
        return;
    for (const auto& r : *saved) {
        if (!r)
            continue;
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& v) { return v->id == r->id; });
        if (it == list.end())
            continue;
        VehicleBase& vehicle = **it;
        // Count, payment and selection take the saved value as it is; the unlocked and owner flags
        // can only be raised.
        vehicle.count = r->count;
        vehicle.isOwnerPay = r->isOwnerPay;
        // A saved false never locks a vehicle that the catalogue already unlocks.
        if (r->isUnlocked)
            vehicle.isUnlocked = true;
        if (r->isOwner)
            vehicle.isOwner = true;
        vehicle.isSelected = r->isSelected;
        // The saved lists replace the catalogue's whole lists and are not merged entry by entry.
        // Only the pointers are copied, so vehicle and saved record share the same upgrades and
        // parts.
        vehicle.ReplaceLists(r->upgrade(), r->specialList());
    }
}

engine::nrbf::List<VehicleData> VehicleDatas::saveDataList() const {
    std::vector<std::shared_ptr<VehicleData>> out;
    for (const auto& vehicle : list) {
        // A vehicle with no progress is left out; on loading it simply keeps its catalogue state.
        if (!vehicle->isOwner && !vehicle->isUnlocked && vehicle->isOwnerPay <= 0)
            continue;
        auto r = std::make_shared<VehicleData>();
        r->CopySavedStateFrom(*vehicle);
        // The new list holds the same upgrade objects as the live vehicle, so a level raised
        // before the result is written out shows up in it.
        r->upgrade(vehicle->upgrade());
        r->specialList(vehicle->specialList());
        out.push_back(std::move(r));
    }
    return out;
}

void VehicleDatas::UpdateNameByTemplateName() {
    for (const auto& vehicle : list) {
        if (!vehicle->objectTemplate)
            continue;
        vehicle->name = vehicle->objectTemplate->name();
        // UpdateFromSaveData searches by this id, so renaming a template changes which saved
        // record a vehicle finds.
        vehicle->id = detail::IdFromName(vehicle->objectTemplate->name());
    }
}

void VehicleDatas::ResetData() {
    ItemDatas<VehicleBase>::UpdateIndex();
    ItemDatas<VehicleBase>::ResetData();
    // Runs after the base reset so that these values are the final ones. With totalUnlock 1, only
    // the vehicle at position 0 starts unlocked and owned.
    for (size_t i = 0; i < list.size(); ++i) {
        auto& vehicle = *list[i];
        vehicle.isSelected = false;
        vehicle.count = 0;
        vehicle.isUnlocked = vehicle.isOwner = static_cast<int>(i) < totalUnlock;
    }
}

std::shared_ptr<VehicleBase> VehicleDatas::Suggestion(std::string& field, const char* key) {
    // The store is read on each call and overwrites field, so the member only mirrors the stored
    // id.
    field = engine::prefs().GetString(key, "");
    if (field.empty())
        return nullptr;
    return GetById(field);
}

// A null vehicle stores an empty id, which the reading overload reports as no suggestion. Saving
// at once makes the choice last beyond this session.
void VehicleDatas::Suggestion(std::string& field, const char* key,
                              const std::shared_ptr<VehicleBase>& vehicle) {
    field = vehicle ? TextOf(vehicle->id) : "";
    engine::prefs().SetString(key, field);
    engine::prefs().Save();
}

std::shared_ptr<VehicleBase> VehicleDatas::newVehicleUnlocked_00() {
    return Suggestion(_newVehicleUnlocked_00, kSuggestion00);
}
std::shared_ptr<VehicleBase> VehicleDatas::newVehicleUnlocked_01() {
    return Suggestion(_newVehicleUnlocked_01, kSuggestion01);
}
void VehicleDatas::newVehicleUnlocked_00(const std::shared_ptr<VehicleBase>& v) {
    Suggestion(_newVehicleUnlocked_00, kSuggestion00, v);
}
void VehicleDatas::newVehicleUnlocked_01(const std::shared_ptr<VehicleBase>& v) {
    Suggestion(_newVehicleUnlocked_01, kSuggestion01, v);
}

// Picks two different vehicles the player does not own. If fewer than two are left, it returns
// before writing and the stored pair stays as it was.
void VehicleDatas::SetSuggestionUnlock() {
    const auto cur = current();
    if (!cur)
        return;
    const auto notOwned = [](const std::shared_ptr<VehicleBase>& v) { return !v->isOwner; };
    // Searches forward with the strict condition, then backward with the loose one, so the
    // fallback is the last vehicle that fits.
    const auto firstOr = [&](auto pred, auto fallback) {
        auto it = std::find_if(list.begin(), list.end(), pred);
        if (it != list.end())
            return *it;
        auto rit = std::find_if(list.rbegin(), list.rend(), fallback);
        return rit != list.rend() ? *rit : std::shared_ptr<VehicleBase>{};
    };
    // Take indexes 0 to 9, with two stars up to 4 and three from 5, where 0 to 2 are owned and 2
    // is current. The first pick is 3, the next one not owned, and the second is 5, the first with
    // more stars.
    const auto a = firstOr([&](const auto& v) { return notOwned(v) && v->index > cur->index; }, notOwned);
    if (!a)
        return;
    const auto otherThanA = [&](const auto& v) { return notOwned(v) && v != a; };
    const auto b = firstOr([&](const auto& v) { return otherThanA(v) && v->star > cur->star; }, otherThanA);
    if (!b)
        return;
    // The lower index goes into the first slot, whichever search found it.
    const bool aFirst = a->index < b->index;
    newVehicleUnlocked_00(aFirst ? a : b);
    newVehicleUnlocked_01(aFirst ? b : a);
}

void VehicleDatas::ResetSuggestionUnlock() {
    newVehicleUnlocked_00(nullptr);
    newVehicleUnlocked_01(nullptr);
}

bool VehicleDatas::IsShowSuggestion() {
    return newVehicleUnlocked_00() && newVehicleUnlocked_01();
}

void VehicleDatas::ForceData(int unlock) {
    for (size_t pos = 0; pos < list.size(); ++pos) {
        auto& vehicle = *list[pos];
        const int i = static_cast<int>(pos);
        const int d = i + 1;
        // Integer division raises the stars every five positions: 0 to 4 get two, 5 to 9 three, 10
        // to 14 four, and all later ones five.
        vehicle.star = std::min(i / 5 + 2, 5);
        // Position 3 with two stars proposes (3 + 2) * 500 * 2 = 5000; the price and currency used
        // are those ForcedPriceAt returns.
        const auto forced = ForcedPriceAt(i, unlock, (i + vehicle.star) * priceBase * 2);
        vehicle.currencyType = forced.currencyType;
        vehicle.price = forced.price;

        const struct {
            std::shared_ptr<UpgradeItem> item;
            int base, max;
        } values[] = {{vehicle.topSpeed(), speedBase, speedMax},
                      {vehicle.acceleration(), accelerationBase, accelerationMax},
                      {vehicle.handling(), handlingBase, handlingMax},
                      {vehicle.nitro(), nitroBase, nitroMax}};
        for (const auto& v : values) {
            if (!v.item)
                continue;
            ForceUpgradeValues(*v.item, v.base, v.max, d, vehicle.star, scaleUpgradeValue);
            v.item->maxLevel = vehicle.star;
            // With upgradePriceBase 100, two stars give 100 and five give 400.
            v.item->priceBase = v.item->priceStep = upgradePriceBase * (vehicle.star - 1);
        }

        // Must follow the general pass, whose speed and acceleration ranges and price steps it
        // overwrites. Positions 0 and 2 lean towards acceleration, position 1 towards speed.
        if (i <= 2) {
            const int speedSign = i % 2 == 1 ? 1 : -1;
            const auto lean = [&](const char* upgradeId) {
                // GetUpgradeById also selects what it finds, so this pass moves the vehicle's
                // current upgrade, ending with the nitro lookup.
                auto item = vehicle.GetUpgradeById(upgradeId);
                if (item) {
                    item->maxLevel = vehicle.star;
                    item->priceStep = vehicle.star * 5 - 5;
                }
                return item;
            };
            if (auto u = lean("top_speed"))
                ForceLeaningValues(*u, speedBase, speedMax, speedSign, d, scaleUpgradeValue);
            if (auto u = lean("acceleration")) {
                ForceLeaningValues(*u, accelerationBase, accelerationMax, -speedSign, d, scaleUpgradeValue);
            }
            if (auto u = lean("handling")) {
                ForceUpgradeValues(*u, handlingBase, handlingMax, d, vehicle.star, scaleUpgradeValue);
            }
            if (auto u = lean("nitro"))
                ForceUpgradeValues(*u, nitroBase, nitroMax, d, vehicle.star, scaleUpgradeValue);
        }

        const auto top = vehicle.topSpeed();
        engine::Log::Info(TextOf(vehicle.name) + " Price: " + std::to_string(vehicle.price) + " - " +
                          std::string(ToString(vehicle.currencyType)) +
                          " --- Star: " + std::to_string(vehicle.star) +
                          " Price Upgrade: " + std::to_string(top ? top->priceBase : 0));
    }
}

void VehicleDatas::UnlockAll() {
    for (const auto& vehicle : list) {
        vehicle->isOwner = true;
        vehicle->isUnlocked = true;
    }
}

bool VehicleDatas::TryGetById(const std::string& vehicleId, std::shared_ptr<VehicleBase>& found) const {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& v) { return v->id == vehicleId; });
    // Written on a miss too, so the caller's earlier pointer does not survive a failed search.
    found = it != list.end() ? *it : nullptr;
    return found != nullptr;
}

void VehicleDatas::SetOwner(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle)
        return;
    vehicle->isOwner = true;
    vehicle->isOwnerBy = vehicle->currencyType;
    vehicle->isUnlocked = true;
    // Only the first item with the part's template name is taken. Unlike PartItem there is no
    // fallback, so an unknown name leaves the catalogue unchanged.
    const auto ownMatching = [](auto* catalogue, const std::shared_ptr<SpecialItem>& part) {
        if (!catalogue || !part)
            return;
        for (const auto& item : catalogue->list) {
            if (item->name == part->templateName) {
                item->isUnlocked = true;
                item->isOwner = true;
                return;
            }
        }
    };
    ownMatching(DataManager::WheelDatas.get(), vehicle->wheel());
    ownMatching(DataManager::PaintDatas.get(), vehicle->paint());
    // Selected last because VehicleDatasListener reads isOwner when it is handed a vehicle.
    current(vehicle);
}

}  // namespace Base
