/*
 * Keeps a player's win and lose streaks and turns them into level points. Setting one streak above
 * zero clears the other, so normally just one of them counts when SetLevelPoint applies it. The
 * two point getters replace values of the wrong sign as they are read, and the schema joins the
 * saved fields here with those of two base classes.
 */
#include "data/UserData.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace Base {

UserData::UserData() : levelData(std::make_shared<LevelData>()) {
    levelData->processScale = 2.0f;
}

float UserData::winPoint() {
    // The replacement is stored, not just returned, so it is also what gets saved. A zero or
    // negative win value would stop wins from raising the points.
    if (_winPoint <= 0.0f) {
        _winPoint = 0.1f;
    }
    return _winPoint;
}

float UserData::losePoint() {
    // The lose value has to be negative because SetLevelPoint adds it.
    if (_losePoint >= 0.0f) {
        _losePoint = -1.0f;
    }
    return _losePoint;
}

void UserData::winStreak(std::int32_t v) {
    _winStreak = v;
    // Setting zero leaves the other streak as it is.
    if (v > 0) {
        _loseStreak = 0;
    }
}

void UserData::loseStreak(std::int32_t v) {
    _loseStreak = v;
    if (v > 0) {
        _winStreak = 0;
    }
}

namespace {

// Shortest text that reads back as the same single ("2.75", "0.1").
std::string FloatText(float v) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminator, so the end pointer marks the length.
    return std::string(buffer, result.ptr);
}

}  // namespace

void UserData::SetLevelPoint() {
    // From 3 points with a lose streak of 2 and a lose value of -1, the result is 1; a streak of 4
    // would give -1 and is held at 0. The streaks are kept, so another call applies them again.
    float next = levelPoint() + winPoint() * static_cast<float>(_winStreak) +
                 losePoint() * static_cast<float>(_loseStreak);
    levelPoint(std::max(0.0f, next));
    engine::Log::Info("Set Level Point: winStreak: " + std::to_string(_winStreak) + " loseStreak: " +
                      std::to_string(_loseStreak) + " levelPoint: " + FloatText(_levelPoint));
}

void UserData::Describe(engine::nrbf::Fields<UserData>& f) {
    using C = UserData;
    f.Public("totalWin", &C::totalWin)
        .Public("totalComplete", &C::totalComplete)
        .Private("_isFirstTime", &C::_isFirstTime)
        .Private("_levelPoint", &C::_levelPoint)
        .Private("_winPoint", &C::_winPoint)
        .Private("_losePoint", &C::_losePoint)
        .Private("_winStreak", &C::_winStreak)
        .Private("_loseStreak", &C::_loseStreak)
        .Public("levelData", &C::levelData);
}

const engine::nrbf::ClassSchema<UserData>& UserData::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<UserData>("UserData", &Describe)
                                   .Base<UserDataBase>("UserDataBase", &UserDataBase::Describe)
                                   .Base<PlayerDataBase>("PlayerDataBase", &PlayerDataBase::Describe)
                                   .Build();
    return schema;
}

}  // namespace Base
