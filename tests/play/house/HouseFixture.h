// A World that runs the "Game" scene with test tasks that win on command, and the pointer helpers the
// house tests tap with.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TestWorld.h"
#include "game/C_GameMananger.h"
#include "game/C_Level.h"
#include "game/E_Level.h"
#include "game/LevelsManagerBase.h"

// A task that does nothing until told to win; it counts its starts.
class C_TestTaskMananger : public LevelsManagerBase {
public:
    void StartGame() override { startCount++; }
    // The goal is reached: the completion step, then the win routine.
    void Win();

    int startCount = 0;

private:
    engine::Routine IEWin();
};

namespace engine::ui {
class RectTransform;
}
namespace admob::sim {
struct Settings;
}
// The screen point at the centre of a UI element.
engine::Vector2 UiScreenPoint(const engine::ui::RectTransform& rect);

class HouseTest : public engine::testing::TestWorld {
protected:
    // Registers the game, swaps every task for a test task, optionally seeds the preference store
    // (override Seed), loads "Game" and runs its first frame.
    void SetUp() override;
    virtual void Seed() {}
    // Registers the game's content with every task swapped for a test task.
    void RegisterGame();

    C_GameMananger& game();
    C_Level& icon(E_Level task);
    // The pooled object of a task (null while not pooled) and its test manager.
    engine::SceneObject* taskObject(E_Level task);
    C_TestTaskMananger& task(E_Level task);

    // Runs until the intro has handed over and the house is ready for taps.
    void PlayIntro();
    // The data hub with its save file loaded, as the start-up scene leaves it, for tests that begin later.
    static void BringUpDataHub();
    // A phone launch: fresh stand-in SDKs (the ads SDK set by `script`, its ads not drawn), the clock at
    // noon on 1 June 2026, the game registered and seeded (Seed), then build index 0 and its first frame.
    void LaunchStartUp(const std::function<void(admob::sim::Settings&)>& script);
    // Forgets every stand-in SDK's state and journal; the ads stand-in draws no screen, then `script` runs.
    void ResetStandIns(const std::function<void(admob::sim::Settings&)>& script = {});
    // After build index 0 was loaded: runs until the start-up scene has handed over and the house is live.
    bool ThroughStartUp();
    // Runs until no screen switch is under way.
    void WaitSwitch(int maxFrames = 2000);

    // Taps through the real pointer path: the world point's screen position, or a UI element's centre.
    void TapWorld(engine::Vector3 world);
    void TapIcon(E_Level task);
    void TapReturnButton();
    void TapUi(const std::string& path);
    // A room menu arrow by its object name ("Up", "Down").
    void TapArrow(const char* name);

    // Enters a task from the house and waits until it is shown with the return button answering.
    void EnterTask(E_Level task);
    // Wins the shown task and waits for the house to come back.
    void WinTask(E_Level task);
    // Wins a room's four tasks (its floor on screen) and runs until the last win's room-complete sequence
    // has begun.
    void StartRoomSequence(int room);
    void StartKitchenSequence() { StartRoomSequence(0); }

    engine::testing::Finger finger{world()};
};
