// Finds the house icon of a task.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/E_Level.h"

class C_Level;

struct LevelMenuPair {
    E_Level eLevel = E_Level::start;
    engine::Ref<C_Level> cLevel;
};

class LevelMenu : public engine::Behaviour {
public:
    // Get searches this from the front, so a second pair for the same task is never returned.
    std::vector<LevelMenuPair> levelMenuPairs;

    engine::Ref<C_Level> Get(E_Level eLevel) const;
};
