// The profile's progress record: level, progress towards the next level and its curve.
#pragma once

#include <cstdint>

#include "engine/nrbf/Schema.h"

namespace Base {

class LevelData {
public:
    std::int32_t levelMax = 10;
    std::int32_t processBase = 1000;
    std::int32_t processStep = 0;
    float processScale = 1.0f;

    float process() const { return _process; }
    void process(float v) {
        if (v != _process) {
            _process = v;
        }
    }
    // Read capped at levelMax, written unchanged.
    std::int32_t level() const { return _level < levelMax ? _level : levelMax; }
    void level(std::int32_t v) { _level = v; }

    std::int32_t processComplete() const;
    float currentProcessPercent() const;
    bool isLevelUp() const;
    bool isLevelMax() const { return false; }
    void LevelUp();

    static const engine::nrbf::ClassSchema<LevelData>& Schema();
    static void Describe(engine::nrbf::Fields<LevelData>& f);

protected:
    float _process = 0.0f;

private:
    std::int32_t _level = 1;
};

}  // namespace Base
