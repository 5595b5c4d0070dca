#pragma once
// An authored vehicle of the template garage: four upgradable values and three exchangeable parts, with
// the wheel and paint items of the live catalogues that its parts name.
#include <memory>
#include <string>
#include <vector>

#include "data/CatalogueAssets.h"
#include "data/ItemBase.h"
#include "data/VehicleData.h"
#include "engine/core/Event.h"

namespace engine {
class SceneObject;
}

namespace Base {

class VehicleBase : public VehicleData {
public:
    SpriteAsset thumbnail;
    TemplateAsset objectTemplate;

    // Raised when an upgrade of any vehicle changes.
    static engine::Event<std::shared_ptr<UpgradeItem>> OnUpgradeChanged;

    std::shared_ptr<UpgradeItem> topSpeed();
    std::shared_ptr<UpgradeItem> acceleration();
    std::shared_ptr<UpgradeItem> handling();
    std::shared_ptr<UpgradeItem> nitro();
    float topSpeedValue();
    float accelerationValue();
    float handlingValue();
    float nitroValue();
    std::shared_ptr<UpgradeItem> GetUpgrade(const std::string& upgradeId) const;

    int totalUpgradeLevel();
    int totalMaxUpgradeLevel();
    bool isUpgradeMax();

    std::shared_ptr<SpecialItem> wheel();
    std::shared_ptr<SpecialItem> paint();
    std::shared_ptr<SpecialItem> glass();
    void wheel(const std::shared_ptr<SpecialItem>& part);
    void paint(const std::shared_ptr<SpecialItem>& part);
    void glass(const std::shared_ptr<SpecialItem>& part);

    // The live catalogues' items that the wheel and paint parts name (their first item otherwise).
    std::shared_ptr<WheelBase> wheelItem();
    std::shared_ptr<PaintBase> paintItem();

    void SetOptionsChanged(engine::SceneObject& object);
    void SetListener(engine::SceneObject& object, bool listen);
    void SetUpgradeChanged(const std::shared_ptr<UpgradeItem>& item);

    // Puts new upgrade and part lists in place (a load or a copy) and forgets what was cached from the old.
    void ReplaceLists(std::vector<std::shared_ptr<UpgradeItem>> upgrades,
                      std::vector<std::shared_ptr<SpecialItem>> parts);

private:
    std::shared_ptr<UpgradeItem> CachedUpgrade(std::shared_ptr<UpgradeItem>& cache, const char* upgradeId);
    std::shared_ptr<SpecialItem> CachedPart(std::shared_ptr<SpecialItem>& cache, const char* partId);

    std::shared_ptr<UpgradeItem> _topSpeed, _acceleration, _handling, _nitro;
    std::shared_ptr<SpecialItem> _wheel, _paint, _glass;
};

}  // namespace Base
