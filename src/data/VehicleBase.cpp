/*
 * Resolves a vehicle's named upgrades and parts from its lists and turns part names into items of
 * the live wheel and paint catalogues. The getters search by id on first use and keep the pointer,
 * so later calls skip the search; ReplaceLists swaps both lists and drops those pointers together.
 * wheelItem and paintItem follow a part's template name into the catalogue held by DataManager.
 * SetListener and SetOptionsChanged then connect a spawned object to these choices.
 */
#include "data/VehicleBase.h"

#include "Base/TextOf.h"
#include "data/DataManager.h"
#include "data/PaintDatasListener.h"
#include "data/WheelDatasListener.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Base {

namespace {

bool MissingId(const auto& item) {
    return !item || TextEmpty(item->id);
}

// The catalogue item named by a part, else the catalogue's first item; owned along with an owned vehicle.
template <class Catalogue>
auto PartItem(Catalogue* catalogue, const std::shared_ptr<SpecialItem>& part, bool owned) {
    // The type is the catalogue's own pointer type with const and reference stripped, and it
    // starts out null. decltype does not evaluate its operand, so naming catalogue here before the
    // null check does not dereference it.
    std::remove_cvref_t<decltype(catalogue->list.front())> item;
    if (!catalogue)
        return item;
    // A name the catalogue does not know leaves item null, so it ends at the first item just as an
    // unnamed part does.
    if (part && !TextEmpty(part->templateName))
        item = catalogue->GetByname(*part->templateName);
    if (!item && !catalogue->list.empty())
        item = catalogue->list.front();
    // The flag is written to the catalogue's own item, not to a copy, so merely asking an owned
    // vehicle for its wheel or paint marks that item as owned. Nothing here clears the flag again.
    if (item && owned)
        item->isOwner = true;
    return item;
}

}  // namespace

engine::Event<std::shared_ptr<UpgradeItem>> VehicleBase::OnUpgradeChanged;

std::shared_ptr<UpgradeItem> VehicleBase::GetUpgrade(const std::string& upgradeId) const {
    if (!_upgradeList)
        return nullptr;
    for (const auto& item : *_upgradeList) {
        if (item && item->id == upgradeId)
            return item;
    }
    return nullptr;
}

// A miss leaves the cache null, so each later call searches and logs again. A hit is not compared
// with upgradeId again: a cached item whose id changes to another non-empty text stays in use
// until ReplaceLists.
std::shared_ptr<UpgradeItem> VehicleBase::CachedUpgrade(std::shared_ptr<UpgradeItem>& cache,
                                                        const char* upgradeId) {
    if (MissingId(cache))
        cache = GetUpgrade(upgradeId);
    if (MissingId(cache))
        engine::Log::Error(std::string(upgradeId) + " NULL or EMPTY");
    return cache;
}

std::shared_ptr<UpgradeItem> VehicleBase::topSpeed() {
    return CachedUpgrade(_topSpeed, "top_speed");
}
std::shared_ptr<UpgradeItem> VehicleBase::acceleration() {
    return CachedUpgrade(_acceleration, "acceleration");
}
std::shared_ptr<UpgradeItem> VehicleBase::handling() {
    return CachedUpgrade(_handling, "handling");
}
std::shared_ptr<UpgradeItem> VehicleBase::nitro() {
    return CachedUpgrade(_nitro, "nitro");
}

// A missing upgrade has already been reported by its getter; it counts as no value.
float VehicleBase::topSpeedValue() {
    const auto u = topSpeed();
    return u ? u->currentValue() : 0.0f;
}
float VehicleBase::accelerationValue() {
    const auto u = acceleration();
    return u ? u->currentValue() : 0.0f;
}
float VehicleBase::handlingValue() {
    const auto u = handling();
    return u ? u->currentValue() : 0.0f;
}
float VehicleBase::nitroValue() {
    const auto u = nitro();
    return u ? u->currentValue() : 0.0f;
}

void VehicleBase::ReplaceLists(std::vector<std::shared_ptr<UpgradeItem>> upgrades,
                               std::vector<std::shared_ptr<SpecialItem>> parts) {
    // The selected upgrade is not carried over; current() picks the first entry of the new list
    // when next asked.
    upgrade(std::move(upgrades));
    specialList(std::move(parts));
    // The caches point into the lists they were taken from: look them up again in the new ones.
    _current = nullptr;
    _topSpeed = _acceleration = _handling = _nitro = nullptr;
    _wheel = _paint = _glass = nullptr;
}

// With no upgrades current() is null and the total is 1, not 0. Otherwise levels add up: 2, 1, 0
// and 3 give 6.
int VehicleBase::totalUpgradeLevel() {
    if (!current())
        return 1;
    int total = 0;
    for (const auto& item : upgrade()) total += item->currentLevel();
    return total;
}

int VehicleBase::totalMaxUpgradeLevel() {
    if (!current())
        return 1;
    int total = 0;
    for (const auto& item : upgrade()) total += item->maxLevel;
    return total;
}

bool VehicleBase::isUpgradeMax() {
    return totalUpgradeLevel() > totalMaxUpgradeLevel();
}

// Works like CachedUpgrade, but a missing part is returned as null without a log entry.
std::shared_ptr<SpecialItem> VehicleBase::CachedPart(std::shared_ptr<SpecialItem>& cache,
                                                     const char* partId) {
    if (MissingId(cache)) {
        for (const auto& part : specialList()) {
            if (part && part->id == partId) {
                cache = part;
                break;
            }
        }
    }
    return cache;
}

std::shared_ptr<SpecialItem> VehicleBase::wheel() {
    return CachedPart(_wheel, "wheel");
}
std::shared_ptr<SpecialItem> VehicleBase::paint() {
    return CachedPart(_paint, "paint");
}
std::shared_ptr<SpecialItem> VehicleBase::glass() {
    return CachedPart(_glass, "glass");
}
// Replaces only the cached pointer: specialList() keeps its entries, null is ignored, and
// ReplaceLists forgets the choice.
void VehicleBase::wheel(const std::shared_ptr<SpecialItem>& part) {
    if (part && part != _wheel)
        _wheel = part;
}
void VehicleBase::paint(const std::shared_ptr<SpecialItem>& part) {
    if (part && part != _paint)
        _paint = part;
}
void VehicleBase::glass(const std::shared_ptr<SpecialItem>& part) {
    if (part && part != _glass)
        _glass = part;
}

// Looked up afresh on each call, so a change of the part's template name shows at once. The result
// is null when the catalogue is absent or empty.
std::shared_ptr<WheelBase> VehicleBase::wheelItem() {
    return PartItem(DataManager::WheelDatas.get(), wheel(), isOwner);
}
std::shared_ptr<PaintBase> VehicleBase::paintItem() {
    return PartItem(DataManager::PaintDatas.get(), paint(), isOwner);
}

// Hands the items straight to the listeners of this one object, without raising the catalogue
// events that would reach other listeners.
void VehicleBase::SetOptionsChanged(engine::SceneObject& object) {
    if (auto* listener = object.GetComponent<WheelDatasListener>())
        listener->OnDataChanged(wheelItem());
    if (auto* listener = object.GetComponent<PaintDatasListener>())
        listener->OnDataChanged(paintItem());
}

void VehicleBase::SetListener(engine::SceneObject& object, bool listen) {
    if (auto* listener = object.GetComponent<WheelDatasListener>())
        listener->isListener(listen);
    if (auto* listener = object.GetComponent<PaintDatasListener>())
        listener->isListener(listen);
}

void VehicleBase::SetUpgradeChanged(const std::shared_ptr<UpgradeItem>& item) {
    OnUpgradeChanged.Raise(item);
}

}  // namespace Base
