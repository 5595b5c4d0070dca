// The game's user profile: the base counters plus wins, completions, the skill points and the
// progress record.
#pragma once

#include <cstdint>
#include <memory>

#include "Base/UserDataBase.h"
#include "data/LevelData.h"

namespace Base {

class UserData : public UserDataBase {
public:
    UserData();

    std::int32_t totalWin = 0;
    std::int32_t totalComplete = 0;
    std::shared_ptr<LevelData> levelData;

    bool isFirstTime() const { return _isFirstTime; }
    void isFirstTime(bool v) { _isFirstTime = v; }
    float levelPoint() const { return _levelPoint; }
    void levelPoint(float v) { _levelPoint = v > 0.0f ? v : 0.0f; }
    // A stored value on the wrong side of zero is repaired, stored and returned.
    float winPoint();
    void winPoint(float v) { _winPoint = v; }
    float losePoint();
    void losePoint(float v) { _losePoint = v; }
    std::int32_t winStreak() const { return _winStreak; }
    void winStreak(std::int32_t v);
    std::int32_t loseStreak() const { return _loseStreak; }
    void loseStreak(std::int32_t v);

    void SetLevelPoint();

    static const engine::nrbf::ClassSchema<UserData>& Schema();
    static void Describe(engine::nrbf::Fields<UserData>& f);

private:
    bool _isFirstTime = true;
    float _levelPoint = 0.0f;
    float _winPoint = 0.1f;
    float _losePoint = -1.0f;
    std::int32_t _winStreak = 0;
    std::int32_t _loseStreak = 0;
};

}  // namespace Base
