// Root record of the save file: configuration, profile and the catalogues' saved lists.
#pragma once

#include <memory>

#include "Base/ItemData.h"
#include "data/GameConfig.h"
#include "data/StageData.h"
#include "data/UserData.h"
#include "data/VehicleData.h"

namespace Base {

class GameData {
public:
    GameData();

    std::shared_ptr<GameConfig> gameConfig;
    std::shared_ptr<UserData> userData;
    engine::nrbf::List<StageData> stageDatas;
    engine::nrbf::List<VehicleData> vehicleDatas;
    engine::nrbf::List<ItemData> wheelDatas;
    engine::nrbf::List<ItemData> paintDatas;
    engine::nrbf::List<ItemData> glassDatas;
    engine::nrbf::List<ItemData> characterDatas;

    static const engine::nrbf::ClassSchema<GameData>& Schema();
    static void Describe(engine::nrbf::Fields<GameData>& f);
};

}  // namespace Base
