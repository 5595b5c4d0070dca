/*
 * Computes the progress needed for the next level, and moves the surplus over when a level is
 * gained.
 */
#include "data/LevelData.h"

#include <cmath>

namespace Base {

std::int32_t LevelData::processComplete() const {
    // With base 1000, step 200, scale 1.5 and level 3 this adds 900, so 1900 is needed.
    float scaled = processScale * static_cast<float>(processStep * level());
    return processBase + static_cast<std::int32_t>(std::floor(scaled));
}

float LevelData::currentProcessPercent() const {
    return _process / static_cast<float>(processComplete());
}

bool LevelData::isLevelUp() const {
    return currentProcessPercent() >= 1.0f;
}

void LevelData::LevelUp() {
    if (isLevelUp()) {
        // Subtract before raising the level, since processComplete() depends on it. One call gains
        // one level: 2500 against 1000 leaves 1500.
        process(_process - static_cast<float>(processComplete()));
        _level = level() + 1;
    }
}

void LevelData::Describe(engine::nrbf::Fields<LevelData>& f) {
    using C = LevelData;
    f.Protected("_process", &C::_process)
        .Private("_level", &C::_level)
        .Public("levelMax", &C::levelMax)
        .Public("processBase", &C::processBase)
        .Public("processStep", &C::processStep)
        .Public("processScale", &C::processScale);
}

const engine::nrbf::ClassSchema<LevelData>& LevelData::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<LevelData>("LevelData", &Describe).Build();
    return schema;
}

}  // namespace Base
