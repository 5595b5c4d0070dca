/*
 * Keeps the current mission of a level and the current level of a stage. GetMission stores an
 * index that currentMission and GetRewardValue read, so rewards are looked up in the mission
 * chosen last. The current level lives both in a pointer and in the levels' isSelected flags:
 * reading it restores the pointer from the flags, and setting it moves the flag.
 */
#include "data/Stage.h"

#include "Base/TextOf.h"
#include "engine/core/Log.h"

namespace Base {

const Mission* StageLevel::GetMission(int value) {
    currentMission_ = missions.empty() ? -1 : 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        // The first match in list order wins. With targets 10, 20 and 30, a value of 15 picks the
        // second mission, and 40 matches none and keeps the first.
        if (missions[i].target >= value) {
            currentMission_ = static_cast<int>(i);
            break;
        }
    }
    return currentMission();
}

const Mission* StageLevel::currentMission() const {
    // Covers both the unset index of -1 and a mission list that has shrunk since the choice. The
    // pointer returned goes into the vector, so changing the missions can invalidate it.
    if (currentMission_ < 0 || currentMission_ >= static_cast<int>(missions.size()))
        return nullptr;
    return &missions[static_cast<size_t>(currentMission_)];
}

float StageLevel::GetRewardValue(CurrencyType type) const {
    const Mission* mission = currentMission();
    if (!mission)
        return 0.0f;
    for (const Reward& reward : mission->rewards) {
        if (reward.type == type)
            return reward.value;
    }
    return 0.0f;
}

std::shared_ptr<StageLevel> Stage::currentLevel() {
    // A level without an id counts as missing, which sends the search to the flags.
    const auto missing = [](const std::shared_ptr<StageLevel>& l) { return !l || TextEmpty(l->id); };
    if (missing(_currentLevel)) {
        _currentLevel = nullptr;
        for (const auto& level : levels) {
            if (level->isSelected) {
                _currentLevel = level;
                break;
            }
        }
    }
    // Reached with no selected level, or with one lacking an id; the search from the back can then
    // find a different selected level.
    if (missing(_currentLevel)) {
        for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
            if ((*it)->isSelected) {
                _currentLevel = *it;
                break;
            }
        }
    }
    if (!_currentLevel && !levels.empty())
        _currentLevel = levels.front();
    if (_currentLevel)
        _currentLevel->isSelected = true;
    return _currentLevel;
}

std::shared_ptr<Stage> Stage::Clone() const {
    auto copy = std::make_shared<Stage>(*this);
    copy->_currentLevel = nullptr;
    for (auto& level : copy->levels) {
        auto fresh = std::make_shared<StageLevel>(*level);
        if (level == _currentLevel)
            copy->_currentLevel = fresh;
        level = std::move(fresh);
    }
    if (copy->saveLevels) {
        // Saved records are held by pointer too, so each is replaced by its own copy; entries must
        // not be null.
        for (auto& saved : *copy->saveLevels) saved = std::make_shared<StageLevelData>(*saved);
    }
    return copy;
}

void Stage::currentLevel(std::shared_ptr<StageLevel> level) {
    // The old flag is cleared before the new one is set, so passing the level that is already
    // current leaves it selected. Null just clears the choice.
    if (_currentLevel)
        _currentLevel->isSelected = false;
    _currentLevel = std::move(level);
    if (_currentLevel)
        _currentLevel->isSelected = true;
    engine::Log::Info("StageLevelData Changed: " + TextOf(id) + " - " +
                      (_currentLevel ? TextOf(_currentLevel->id) : ""));
}

}  // namespace Base
