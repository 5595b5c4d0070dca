/*
 * Works out the goal and the reward from the capped level, and pays out by subtracting the goal
 * from the progress.
 */
#include "data/AchievementData.h"

#include <algorithm>
#include <cmath>

namespace Base {

engine::Event<AchievementData&> AchievementData::OnAchievementChanged;

void AchievementData::process(float value) {
    // Setting the same value again raises no event.
    if (value == _process)
        return;
    _process = value;
    OnAchievementChanged.Raise(*this);
}

int AchievementData::level() const {
    return std::min(_level, levelMax);
}

int AchievementData::processComplete() const {
    // With base 1000, step 500 and scale 1, level 2 needs 2000.
    return processBase +
           static_cast<int>(std::floor(processScale * static_cast<float>(processStep * level())));
}

float AchievementData::currentProcessPercent() const {
    return _process / static_cast<float>(processComplete());
}

Reward AchievementData::reward() const {
    return Reward{rewardBase.type, rewardBase.value * scaleRewardOnNextLevel * static_cast<float>(level())};
}

std::optional<Reward> AchievementData::Claim() {
    if (!canClaimp())
        return std::nullopt;
    // Taken first, because the reward depends on the level that rises below. At levelMax the
    // stored level rests one above the cap, and level() goes on returning the cap.
    Reward result = reward();
    const int l = level();
    process(_process - static_cast<float>(processComplete()));
    _level = l + 1;
    return result;
}

}  // namespace Base
