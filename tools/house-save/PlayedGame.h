// A GameData holding exactly the values of the played reference save, with a chosen number of
// extra wheel items for size and speed measurements.
#pragma once

#include <memory>

#include "data/GameData.h"

namespace house_save {

std::shared_ptr<Base::GameData> PlayedGameData(int extraWheels = 0);

}  // namespace house_save
