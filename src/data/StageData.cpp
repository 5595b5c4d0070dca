/*
 * Tells the serializer which fields a saved stage and a saved level have. Each Describe pairs the
 * stored names with the members of its own class, and each Schema joins that list to the one from
 * ItemData.
 */
#include "data/StageData.h"

namespace Base {

void StageLevelData::Describe(engine::nrbf::Fields<StageLevelData>& f) {
    using C = StageLevelData;
    f.Private("_currentRank", &C::_currentRank)
        .Public("bestRecord", &C::bestRecord)
        .Public("totalLose", &C::totalLose)
        .Public("totalWin", &C::totalWin)
        .Public("totalPlay", &C::totalPlay)
        .Public("totalComplete", &C::totalComplete);
}

const engine::nrbf::ClassSchema<StageLevelData>& StageLevelData::Schema() {
    // Built on the first call and shared by later ones; initialization of a local static is
    // thread-safe.
    static const auto schema = engine::nrbf::SchemaBuilder<StageLevelData>("StageLevelData", &Describe)
                                   .Base<ItemData>("ItemData", &ItemData::Describe)
                                   .Build();
    return schema;
}

void StageData::Describe(engine::nrbf::Fields<StageData>& f) {
    // Only the saved levels are listed; the authored ones belong to the derived Stage.
    f.Public("saveLevels", &StageData::saveLevels);
}

const engine::nrbf::ClassSchema<StageData>& StageData::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<StageData>("StageData", &Describe)
                                   .Base<ItemData>("ItemData", &ItemData::Describe)
                                   .Build();
    return schema;
}

}  // namespace Base
