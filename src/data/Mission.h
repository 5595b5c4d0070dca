#pragma once
// A mission of a template stage level: a target to reach and the rewards for reaching it.
#include <string>
#include <vector>

#include "data/Reward.h"

namespace Base {

struct Mission {
    std::string name;
    std::string id;
    SpriteAsset thumbnail;
    int index = 0;
    int target = 1;
    std::vector<Reward> rewards{Reward{CurrencyType::Soft, 1000.0f}, Reward{CurrencyType::Level, 100.0f}};
};

}  // namespace Base
