#pragma once
// The template vehicle catalogue: the vehicles' save form, authored price and upgrade rules, and the two
// suggested vehicles kept in the preference store.
#include <memory>
#include <string>
#include <vector>

#include "Base/ItemDatas.h"
#include "data/VehicleBase.h"

namespace Base {

class VehicleDatas : public ItemDatas<VehicleBase> {
public:
    int totalUnlock = 1;
    std::string _newVehicleUnlocked_00;
    std::string _newVehicleUnlocked_01;
    int unlockType = 1;
    int priceBase = 500;
    int upgradePriceBase = 100;
    int speedBase = 190;
    int speedMax = 210;
    int accelerationBase = 30;
    int accelerationMax = 40;
    int handlingBase = 40;
    int handlingMax = 50;
    int nitroBase = 20;
    int nitroMax = 30;
    float scaleUpgradeValue = 0.1f;
    float scaleUpgradeLevelMax = 1.0f;

    // An independent copy of the catalogue, its vehicles and their upgrade and part records.
    std::shared_ptr<VehicleDatas> Clone() const;

    void UpdateFromSaveData(const engine::nrbf::List<VehicleData>& saved);
    // Vehicles that are owned, unlocked or paid for, with their own upgrade and part records.
    engine::nrbf::List<VehicleData> saveDataList() const;

    void UpdateNameByTemplateName();
    void ResetData() override;

    std::shared_ptr<VehicleBase> newVehicleUnlocked_00();
    std::shared_ptr<VehicleBase> newVehicleUnlocked_01();
    void newVehicleUnlocked_00(const std::shared_ptr<VehicleBase>& vehicle);
    void newVehicleUnlocked_01(const std::shared_ptr<VehicleBase>& vehicle);
    void SetSuggestionUnlock();
    void ResetSuggestionUnlock();
    bool IsShowSuggestion();

    void ForceData(int unlock);
    void UnlockAll();
    bool TryGetById(const std::string& vehicleId, std::shared_ptr<VehicleBase>& found) const;
    // Owns the vehicle, unlocks and owns the wheel and paint its parts name, and makes it current.
    void SetOwner(const std::shared_ptr<VehicleBase>& vehicle);

private:
    std::shared_ptr<VehicleBase> Suggestion(std::string& field, const char* key);
    void Suggestion(std::string& field, const char* key, const std::shared_ptr<VehicleBase>& vehicle);
};

}  // namespace Base
