// Saved shapes of the stage catalogue: a level's record (StageLevelData) and a stage's record
// with its saved levels (StageData).
#pragma once

#include <cstdint>

#include "Base/ItemData.h"

namespace Base {

class StageLevelData : public ItemData {
public:
    float bestRecord = 0.0f;
    std::int32_t totalLose = 0;
    std::int32_t totalWin = 0;
    std::int32_t totalPlay = 0;
    std::int32_t totalComplete = 0;

    std::int32_t currentRank() const { return _currentRank; }
    void currentRank(std::int32_t v) { _currentRank = v; }

    static const engine::nrbf::ClassSchema<StageLevelData>& Schema();
    static void Describe(engine::nrbf::Fields<StageLevelData>& f);

private:
    std::int32_t _currentRank = 0;
};

class StageData : public ItemData {
public:
    engine::nrbf::List<StageLevelData> saveLevels = std::vector<std::shared_ptr<StageLevelData>>{};

    static const engine::nrbf::ClassSchema<StageData>& Schema();
    static void Describe(engine::nrbf::Fields<StageData>& f);
};

}  // namespace Base
