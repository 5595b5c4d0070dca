// An upgradable property: its saved level (UpgradeItemSave) and its price curve and value
// range (UpgradeItem), computed in single precision.
#pragma once

#include <cstdint>

#include "Base/CurrencyType.h"
#include "engine/nrbf/Schema.h"

namespace Base {

class UpgradeItemSave {
public:
    virtual ~UpgradeItemSave() = default;

    engine::nrbf::Text name = "";
    engine::nrbf::Text id = "";

    std::int32_t currentLevel() const { return _currentLevel; }
    // Sets the level as given; no range is enforced here.
    void currentLevel(std::int32_t v) {
        if (v != _currentLevel) {
            _currentLevel = v;
        }
    }

    static const engine::nrbf::ClassSchema<UpgradeItemSave>& Schema();
    static void Describe(engine::nrbf::Fields<UpgradeItemSave>& f);

private:
    std::int32_t _currentLevel = 0;
};

class UpgradeItem : public UpgradeItemSave {
public:
    std::int32_t maxLevel = 10;
    CurrencyType updateType = CurrencyType::Soft;
    // The default curve costs 1000 at level 0 and 1900 at level 9, rising by 100 per level.
    std::int32_t priceBase = 1000;
    std::int32_t priceStep = 100;
    float priceScale = 1.0f;
    std::int32_t pay = 1;
    CurrencyType currencyType = CurrencyType::Soft;
    float valueBase = 250.0f;
    float valueMax = 270.0f;

    // floor(priceScale * (level * priceStep) + priceBase); also stored.
    std::int32_t price();
    float valueStep() const;
    float currentValue() const;
    float nextValue() const;
    float maxValue() const;
    float changedValue() const;
    // Uses >= so that a saved level above maxLevel, for example after maxLevel was lowered, still
    // counts as full.
    bool isMax() const { return currentLevel() >= maxLevel; }
    // Level 3 with the default base gives 150 points, level 0 gives none.
    std::int32_t rewardPoint() const { return currentLevel() * rewardPointBase; }

    static const engine::nrbf::ClassSchema<UpgradeItem>& Schema();
    static void Describe(engine::nrbf::Fields<UpgradeItem>& f);

protected:
    // The result of the last price() call, serialized with the item. It does not follow a level
    // change until price() runs again.
    std::int32_t _price = 0;
    std::int32_t rewardPointBase = 50;
};

}  // namespace Base
