/*
 * Numbers the stages and levels, finds levels across stages, moves progress to and from the save
 * form, and resets or unlocks the whole catalogue. UpdateIndex gives levels one running number
 * across stages, and the previous, next and current-level code compares those numbers, so it has
 * to run after the list changes and before they are used. UpdateFromSaveData matches records by id
 * but needs the same numbering to work out unlocks. Lookups return the catalogue's own shared
 * levels, so changes made through them show up everywhere.
 */
#include "data/StageDatas.h"

#include <cstdio>
#include <stdexcept>

#include "Base/StringExtend.h"
#include "Base/TextOf.h"
#include "engine/core/Log.h"

namespace Base {

namespace {

// All is a wildcard only as the wanted mode; a level whose own mode is All does not match a search
// for Time.
bool ModeMatches(GameMode wanted, GameMode mode) {
    return wanted == GameMode::All || wanted == mode;
}

template <class Pred>
bool HasLevel(const Stage& stage, Pred pred) {
    for (const auto& level : stage.levels) {
        if (pred(*level))
            return true;
    }
    return false;
}

std::string IdOf(const std::shared_ptr<StageLevel>& level) {
    return level ? TextOf(level->id) : "NULL";
}

// The progress both directions of the save form carry for a level.
void CopyLevelProgress(StageLevelData& to, StageLevelData& from) {
    // The id and the time trial are left to the callers, which write the time trial through
    // different setters.
    to.count = from.count;
    to.isSelected = from.isSelected;
    to.isUnlocked = from.isUnlocked;
    to.isOwner = from.isOwner;
    to.isOwnerPay = from.isOwnerPay;
    to.isOwnerBy = from.isOwnerBy;
    to.currentRank(from.currentRank());
    to.bestRecord = from.bestRecord;
    to.totalLose = from.totalLose;
    to.totalWin = from.totalWin;
    to.totalPlay = from.totalPlay;
    to.totalComplete = from.totalComplete;
}

}  // namespace

// The copy first shares its stages with the source, so each is replaced by Stage::Clone, which
// copies the levels too. If the current stage is not in the list, the copy has none.
std::shared_ptr<StageDatas> StageDatas::Clone() const {
    auto copy = std::make_shared<StageDatas>(*this);
    copy->_current = nullptr;  // set below to the copy of the current stage
    for (auto& stage : copy->list) {
        auto fresh = stage->Clone();
        if (stage == _current)
            copy->_current = fresh;
        stage = std::move(fresh);
    }
    return copy;
}

// Merges saved progress into the authored stages. Null records and unknown ids are skipped, stages
// absent from the save keep their state, and no list at all changes nothing.
void StageDatas::UpdateFromSaveData(const engine::nrbf::List<StageData>& saved) {
    if (!saved)
        return;
    for (const auto& s : *saved) {
        if (!s)
            continue;
        std::shared_ptr<Stage> stage;
        for (const auto& candidate : list) {
            if (candidate->id == s->id) {
                stage = candidate;
                break;
            }
        }
        if (!stage)
            continue;
        stage->count = s->count;
        stage->isSelected = s->isSelected;
        stage->isUnlocked = s->isUnlocked;
        stage->isOwnerBy = s->isOwnerBy;
        stage->isOwnerPay = s->isOwnerPay;
        stage->isOwner = s->isOwner;
        if (!s->saveLevels)
            continue;
        for (const auto& l : *s->saveLevels) {
            if (!l)
                continue;
            std::shared_ptr<StageLevel> level;
            for (const auto& candidate : stage->levels) {
                if (candidate->id == l->id) {
                    level = candidate;
                    break;
                }
            }
            if (!level)
                continue;
            // The unlock rule below reads the previous level's rank, so that level's record has to
            // come earlier in the saved list. saveDataList keeps catalogue order, which provides
            // this.
            CopyLevelProgress(*level, *l);
            level->timeTrial(l->timeTrial());
            // A level opens once the level before it in its stage has a rank; the saved flag does not count.
            const auto prev = GetPrevLevel(level, level->mode);
            // Replaces the flag just copied. In a stage with levels 4, 5 and 6 of one mode, level
            // 4 has no predecessor and opens, and 5 opens once 4 has a rank other than 0.
            level->isUnlocked = !prev || level->index == 0 || prev->currentRank() != 0;
        }
    }
}

// Builds new records instead of handing out the catalogue's items, so later play does not alter
// the level records already returned.
engine::nrbf::List<StageData> StageDatas::saveDataList() const {
    std::vector<std::shared_ptr<StageData>> out;
    out.reserve(list.size());
    for (const auto& stage : list) {
        auto s = std::make_shared<StageData>();
        s->CopySavedStateFrom(*stage);
        s->isOwnerBy = stage->isOwnerBy;
        for (const auto& level : stage->levels) {
            auto l = std::make_shared<StageLevelData>();
            l->id = level->id;
            CopyLevelProgress(*l, *level);
            l->timeTrialTicks(level->timeTrial());
            // A new StageData starts with an empty list rather than none, so it can be appended to
            // at once.
            s->saveLevels->push_back(std::move(l));
        }
        out.push_back(std::move(s));
    }
    return out;
}

// Not const, because Stage::currentLevel may choose a level and mark it selected. Null without a
// current stage.
std::shared_ptr<StageLevel> StageDatas::currentLevel() {
    const auto stage = current();
    return stage ? stage->currentLevel() : nullptr;
}

void StageDatas::currentLevel(const std::shared_ptr<StageLevel>& level) {
    // A level that is already current returns here, so the ownership flags below are not touched
    // for it.
    if (!level || level == currentLevel())
        return;
    std::shared_ptr<Stage> found;
    for (const auto& stage : list) {
        // With running numbers, the first stage holding this number or a higher one is the level's
        // own: with 0 to 2 in the first stage and 3 to 5 in the second, level 4 gives the second.
        if (HasLevel(*stage, [&](const StageLevel& l) { return l.index >= level->index; })) {
            found = stage;
            break;
        }
    }
    if (!found)
        return;
    current(found);
    found->isOwner = true;
    found->currentLevel(level);
    level->isOwner = true;
}

std::shared_ptr<StageLevel> StageDatas::FirstLevelOfFirstStage() const {
    // Only the first stage is considered, so this throws when that stage is empty even if later
    // ones have levels.
    if (list.empty() || list.front()->levels.empty())
        throw std::out_of_range("StageDatas: no level to fall back to");
    return list.front()->levels.front();
}

// Never leaves the stage of the given level, so a stage's first level yields null. The level
// passed must not be null.
std::shared_ptr<StageLevel> StageDatas::GetPrevLevel(const std::shared_ptr<StageLevel>& current,
                                                     GameMode mode) const {
    std::shared_ptr<Stage> stage;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // The given level has to fit the mode itself; otherwise no stage is found and the result
        // is null.
        if (HasLevel(**it, [&](const StageLevel& l) {
                return l.index == current->index && ModeMatches(mode, l.mode);
            })) {
            stage = *it;
            break;
        }
    }
    std::shared_ptr<StageLevel> result;
    if (stage) {
        // Walks from the end so that the nearest lower number is met first. With levels 3, 4 and
        // 5, where only 4 has another mode, asking from 5 gives 3.
        for (auto it = stage->levels.rbegin(); it != stage->levels.rend(); ++it) {
            if ((*it)->index < current->index && ModeMatches(mode, (*it)->mode)) {
                result = *it;
                break;
            }
        }
    }
    engine::Log::Info("Get Prev Level: " + TextOf(current->id) + " --> " + IdOf(result));
    return result;
}

std::shared_ptr<StageLevel> StageDatas::GetNextLevel(const std::shared_ptr<StageLevel>& current,
                                                     GameMode mode) {
    const int total = totalLevel();
    // Has to come before the modulo below, which would otherwise divide by zero.
    if (total == 0)
        throw std::out_of_range("StageDatas: no level to fall back to");
    // Wraps at the end of the catalogue: with 6 levels, 4 leads to 5 and 5 leads to 0.
    const int next = (current->index + 1) % total;
    std::shared_ptr<StageLevel> result;
    for (const auto& stage : list) {
        if (!HasLevel(*stage,
                      [&](const StageLevel& l) { return l.index >= next && ModeMatches(mode, l.mode); })) {
            continue;
        }
        for (const auto& level : stage->levels) {
            if (level->index == next) {
                result = level;
                break;
            }
        }
        break;
    }
    if (!result)
        result = FirstLevelOfFirstStage();
    engine::Log::Info("Get Next Level: " + TextOf(current->id) + " --> " + TextOf(result->id));
    return result;
}

std::shared_ptr<StageLevel> StageDatas::GetLevelById(const std::string& levelId, GameMode mode) {
    std::shared_ptr<StageLevel> result;
    for (const auto& stage : list) {
        if (!HasLevel(*stage,
                      [&](const StageLevel& l) { return l.id == levelId && ModeMatches(mode, l.mode); })) {
            continue;
        }
        for (const auto& level : stage->levels) {
            if (level->id == levelId) {
                result = level;
                break;
            }
        }
        break;
    }
    // An unknown id gives the first level instead of null, so a caller that must notice a miss has
    // to compare the id of the result.
    if (!result)
        result = FirstLevelOfFirstStage();
    const auto stage = current();
    engine::Log::Info("Get Level By Id: " + (stage ? TextOf(stage->id) : std::string()) + " --> " +
                      TextOf(result->id));
    return result;
}

int StageDatas::totalLevel() const {
    int total = 0;
    for (const auto& stage : list) total += static_cast<int>(stage->levels.size());
    return total;
}

// Stages count from 0, levels run on across stages, and missions restart in each level. Stages of
// 3 and 2 levels number them 0 to 2 and 3 to 4.
void StageDatas::UpdateIndex() {
    int levelIndex = 0;
    for (size_t s = 0; s < list.size(); ++s) {
        list[s]->index = static_cast<int>(s);
        for (const auto& level : list[s]->levels) {
            level->index = levelIndex++;
            for (size_t m = 0; m < level->missions.size(); ++m)
                level->missions[m].index = static_cast<int>(m);
        }
    }
}

void StageDatas::UpdateThumb() {
    UpdateIndex();
    // The numbers are refreshed even without sprites; returning here avoids a modulo by zero
    // below.
    if (thumbSprites.empty())
        return;
    size_t counter = 0;
    for (const auto& stage : list) {
        for (const auto& level : stage->levels)
            level->thumbnail = thumbSprites[counter++ % thumbSprites.size()];
    }
}

void StageDatas::UnlockAll() {
    for (const auto& stage : list) {
        stage->isUnlocked = true;
        stage->isOwner = true;
        for (const auto& level : stage->levels) {
            // The rank is what keeps levels open after a save and load, since UpdateFromSaveData
            // derives the unlock from the previous level's rank.
            level->currentRank(3);
            level->isUnlocked = true;
        }
    }
}

// Uses the stored stage index, so UpdateIndex has to have run; index 0 becomes "STAGE 1".
void StageDatas::NameStagesAndMissions() {
    for (const auto& stage : list) {
        stage->name = "STAGE " + std::to_string(stage->index + 1);
        stage->id = StringExtend::RegexToId(TextOf(stage->name));
        for (const auto& level : stage->levels) {
            for (auto& mission : level->missions) mission.id = StringExtend::RegexToId(mission.name);
        }
    }
}

void StageDatas::UpdateIdByName() {
    NameStagesAndMissions();
    for (const auto& stage : list) {
        for (size_t i = 0; i < stage->levels.size(); ++i) {
            auto& level = *stage->levels[i];
            // A level without a template keeps its name, and the id is then made from that.
            if (level.objectTemplate)
                level.name = level.objectTemplate->name();
            level.id = StringExtend::RegexToId(TextOf(level.name));
            char position[24];
            // The position restarts in each stage and is padded to three digits, so the first
            // level gets 001. The buffer holds the 20 digits of a 64-bit size and the terminator.
            std::snprintf(position, sizeof position, "%03zu", i + 1);
            level.description = std::string(GameModeWord(level.mode)) + " " + position;
        }
    }
}

// Names levels by stage and place, so the second level of the first stage becomes "TRACK 1-2".
// Saved progress is matched by id, so records saved under the former ids no longer find their
// level.
void StageDatas::UpdateNameByIndex() {
    NameStagesAndMissions();
    for (const auto& stage : list) {
        for (size_t i = 0; i < stage->levels.size(); ++i) {
            auto& level = *stage->levels[i];
            level.name = "TRACK " + std::to_string(stage->index + 1) + "-" + std::to_string(i + 1);
            level.id = StringExtend::RegexToId(TextOf(level.name));
        }
    }
}

void StageDatas::ResetData() {
    UpdateIndex();
    ItemDatas<Stage>::ResetData();
    // Clears counts, unlocks and ownership after the base reset, so these values hold at the end.
    // A level without a template is reset like the others and only logged.
    for (const auto& stage : list) {
        stage->count = 0;
        stage->isUnlocked = false;
        stage->isOwner = false;
        for (const auto& level : stage->levels) {
            level->count = 0;
            level->isUnlocked = false;
            level->isOwner = false;
            if (!level->objectTemplate)
                engine::Log::Warning(name + " ----- " + TextOf(level->name) + " NULL!");
        }
    }
}

}  // namespace Base
