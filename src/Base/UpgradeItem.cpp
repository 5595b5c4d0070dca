/*
 * Derives an upgrade's price and values from its saved level, and registers both classes' fields
 * by name for the serializer. Values run in a straight line from valueBase at level 0 to valueMax
 * at maxLevel, and the value methods share valueStep as their slope. Nothing is cached except the
 * last price, so a level change shows up at the next call.
 */
#include "Base/UpgradeItem.h"

#include <cmath>

namespace Base {

// With the defaults, level 3 gives 3 * 100 = 300, and 1.0 * 300 + 1000 = 1300. The level product
// is formed in integers before it becomes a float.
std::int32_t UpgradeItem::price() {
    float level = static_cast<float>(currentLevel() * priceStep);
    _price = static_cast<std::int32_t>(std::floor(priceScale * level + static_cast<float>(priceBase)));
    return _price;
}

// The defaults give (270 - 250) / 10 = 2 per level. maxLevel must not be zero.
float UpgradeItem::valueStep() const {
    return (valueMax - valueBase) / static_cast<float>(maxLevel);
}

float UpgradeItem::currentValue() const {
    return valueBase + valueStep() * static_cast<float>(currentLevel());
}

float UpgradeItem::nextValue() const {
    return valueBase + valueStep() * static_cast<float>(currentLevel() + 1);
}

float UpgradeItem::maxValue() const {
    return valueBase + valueStep() * static_cast<float>(maxLevel);
}

// A difference of two rounded floats, so its last digits can differ from valueStep.
float UpgradeItem::changedValue() const {
    return nextValue() - currentValue();
}

void UpgradeItemSave::Describe(engine::nrbf::Fields<UpgradeItemSave>& f) {
    f.Public("name", &UpgradeItemSave::name)
        .Public("id", &UpgradeItemSave::id)
        .Private("_currentLevel", &UpgradeItemSave::_currentLevel);
}

const engine::nrbf::ClassSchema<UpgradeItemSave>& UpgradeItemSave::Schema() {
    // Built at the first call and shared afterwards.
    static const auto schema =
        engine::nrbf::SchemaBuilder<UpgradeItemSave>("UpgradeItemSave", &Describe).Build();
    return schema;
}

void UpgradeItem::Describe(engine::nrbf::Fields<UpgradeItem>& f) {
    using C = UpgradeItem;
    f.Public("maxLevel", &C::maxLevel)
        .Public("updateType", &C::updateType)
        .Public("priceBase", &C::priceBase)
        .Public("priceStep", &C::priceStep)
        .Public("priceScale", &C::priceScale)
        .Protected("_price", &C::_price)
        .Public("pay", &C::pay)
        .Public("currencyType", &C::currencyType)
        .Public("valueBase", &C::valueBase)
        .Public("valueMax", &C::valueMax)
        .Protected("rewardPointBase", &C::rewardPointBase);
}

const engine::nrbf::ClassSchema<UpgradeItem>& UpgradeItem::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<UpgradeItem>("UpgradeItem", &Describe)
                                   .Base<UpgradeItemSave>("UpgradeItemSave", &UpgradeItemSave::Describe)
                                   .Build();
    return schema;
}

}  // namespace Base
