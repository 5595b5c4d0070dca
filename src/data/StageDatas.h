#pragma once
// The template stage catalogue: stages of levels numbered globally, level lookups across stages, and the
// stage save form that the save file carries.
#include <memory>
#include <string>
#include <vector>

#include "Base/ItemDatas.h"
#include "data/Stage.h"

namespace Base {

class StageDatas : public ItemDatas<Stage> {
public:
    std::vector<SpriteAsset> thumbSprites;

    // An independent copy: new stage, level and save records; current stage and levels are the copies.
    std::shared_ptr<StageDatas> Clone() const;

    void UpdateFromSaveData(const engine::nrbf::List<StageData>& saved);
    // Every stage, with every level; owner currency and authored fields stay out.
    engine::nrbf::List<StageData> saveDataList() const;

    std::shared_ptr<StageLevel> currentLevel();
    void currentLevel(const std::shared_ptr<StageLevel>& level);

    // Lookups; on an empty catalogue they throw std::out_of_range (there is nothing to fall back to).
    std::shared_ptr<StageLevel> GetNextLevel(const std::shared_ptr<StageLevel>& current,
                                             GameMode mode = GameMode::All);
    std::shared_ptr<StageLevel> GetPrevLevel(const std::shared_ptr<StageLevel>& current,
                                             GameMode mode = GameMode::All) const;
    std::shared_ptr<StageLevel> GetLevelById(const std::string& levelId, GameMode mode = GameMode::All);
    int totalLevel() const;

    void UpdateIdByName() override;
    void UpdateIndex() override;
    void ResetData() override;

    void UpdateThumb();
    void UnlockAll();
    void UpdateNameByIndex();

private:
    std::shared_ptr<StageLevel> FirstLevelOfFirstStage() const;
    void NameStagesAndMissions();
};

}  // namespace Base
