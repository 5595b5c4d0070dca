/*
 * Fills a World with what the game is made of: first the resources, group by group, then the list
 * of scenes. The scene builders are only handed over as function pointers here, so none of them is
 * called directly by this code.
 */
#include "scenes/RegisterAll.h"

#include "engine/core/SceneManager.h"
#include "game/DessingPanel.h"
#include "scenes/ads/AdsAssets.h"
#include "scenes/data/GameData.h"
#include "scenes/data_hub/DataHub.h"
#include "scenes/dress/DressRoomScene.h"
#include "scenes/game/Characters.h"
#include "scenes/game/GameScene.h"
#include "scenes/levels/DragLevels.h"
#include "scenes/levels/WashLevels.h"
#include "scenes/select/SelectScene.h"
#include "scenes/startup/StartupScene.h"
#include "scenes/tasks/TaskTemplates.h"

namespace scenes {

void RegisterAll(engine::World& world) {
    RegisterAds(world.resources());
    RegisterGameData(world.resources());
    RegisterDataHub(world.resources());
    RegisterCharacters(world.resources());
    RegisterTaskTemplates(world.resources());
    RegisterDragLevels(world.resources());
    RegisterWashLevels(world.resources());
    RegisterDressRoom(world.resources());

    // Clearing first keeps a repeated call from listing the scenes twice. The startup scene is
    // added first, ahead of selection, game and dress room.
    engine::SceneManager& build = world.scenes();
    build.ClearBuildList();
    build.AddToBuildList(kStartupSceneName, &BuildStartupScene);
    build.AddToBuildList(kSelectSceneName, &BuildSelectScene);
    build.AddToBuildList(kGameSceneName, &BuildGameScene);
    build.AddToBuildList(DessingPanel::kSceneName, &BuildDressRoomScene);
}

}  // namespace scenes
