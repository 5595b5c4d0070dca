#pragma once
// A template achievement: progress towards a goal that grows with each claimed level, and its reward.
#include <functional>
#include <optional>
#include <string>

#include "data/Reward.h"
#include "engine/core/Event.h"

namespace Base {

class AchievementData {
public:
    std::string name;
    std::string id;
    float _process = 0.0f;
    int _level = 1;
    int levelMax = 10;
    int processBase = 1000;
    int processStep = 0;
    float processScale = 1.0f;
    Reward rewardBase{CurrencyType::Soft, 1000.0f};
    float scaleRewardOnNextLevel = 2.0f;

    // Raised with the record whenever its progress changes.
    static engine::Event<AchievementData&> OnAchievementChanged;

    float process() const { return _process; }
    void process(float value);
    int level() const;
    bool isLevelMax() const { return false; }
    int processComplete() const;
    float currentProcessPercent() const;
    bool canClaimp() const { return currentProcessPercent() >= 1.0f; }
    Reward reward() const;
    // The reward when the goal is reached (progress carries over, the level rises); none otherwise.
    std::optional<Reward> Claim();
};

}  // namespace Base
