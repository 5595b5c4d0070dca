#pragma once
// The authored stage and level items of the template stage catalogue; only their StageData and
// StageLevelData parts reach the save file.
#include <memory>
#include <vector>

#include "data/CatalogueAssets.h"
#include "data/GameMode.h"
#include "data/Mission.h"
#include "data/StageData.h"

namespace Base {

class StageLevel : public StageLevelData {
public:
    GameMode mode = GameMode::Time;
    SpriteAsset thumbnail;
    TemplateAsset objectTemplate;
    std::vector<Mission> missions;

    // The first mission whose target reaches value, else the first mission; it becomes the current one.
    const Mission* GetMission(int value);
    // The value of the current mission's first reward of that currency; 0 without one.
    float GetRewardValue(CurrencyType type) const;
    // None until GetMission has chosen one.
    const Mission* currentMission() const;

private:
    int currentMission_ = -1;
};

class Stage : public StageData {
public:
    SpriteAsset thumbnail;
    SpriteAsset icon;
    std::vector<std::shared_ptr<StageLevel>> levels;

    // The current level, chosen from the selection flags when none is set; marked selected.
    std::shared_ptr<StageLevel> currentLevel();
    void currentLevel(std::shared_ptr<StageLevel> level);

    // An independent copy with copies of its levels and saved levels; its current level is the copy's.
    std::shared_ptr<Stage> Clone() const;

private:
    std::shared_ptr<StageLevel> _currentLevel;
};

}  // namespace Base
