/*
 * Drives the house scene for the tests, standing in for a player who taps icons, buttons and
 * arrows. Setup registers the game, swaps in test tasks, seeds the preferences and only then loads
 * a scene. From there the helpers build on each other: a tap goes through the finger, a bounded
 * wait runs frames until game state confirms the result, and larger steps such as winning a task
 * or a whole room chain these. State is read from the game's own singletons, so most helpers need
 * the scene loaded and the intro played first.
 */
#include "HouseFixture.h"

#include "admob/Sim.h"
#include "appsflyer/AppsFlyer.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/WorkerLockstep.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"
#include "game/C_DoneRoom.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/C_StartAndEndHause.h"
#include "game/LevelPool.h"
#include "scenes/RegisterAll.h"
#include "scenes/data_hub/DataHub.h"
#include "scenes/game/GameScene.h"
#include "scenes/tasks/TaskTemplates.h"

void C_TestTaskMananger::Win() {
    // Runs inside the call, so the done flag is stored before any further frame; the celebration
    // and hand-back follow in the routine.
    OnDoneLevel();
    StartRoutine("IEWin", IEWin());
}

engine::Routine C_TestTaskMananger::IEWin() {
    co_await IEReturnWin();
}

namespace {

std::shared_ptr<engine::Template> TestTaskTemplate(E_Level task) {
    return std::make_shared<engine::Template>("TestTask_" + Name(task), [task](engine::SceneObject& root) {
        auto& manager = root.AddComponent<C_TestTaskMananger>();
        manager.eLevel = task;
        root.AddComponent<Level>().mananger = &manager;
    });
}

}  // namespace

// Canvas coordinates have their origin mid-screen, so the centre is scaled to pixels and shifted
// by half the screen. With scale 2 on a 1000 x 2000 screen, (100, -50) becomes (700, 900).
engine::Vector2 UiScreenPoint(const engine::ui::RectTransform& rect) {
    const engine::Vector2 c = rect.canvasRect().center();
    const float scale = rect.rootCanvas()->scaleFactor();
    return {c.x * scale + static_cast<float>(engine::screen().width()) * 0.5f,
            c.y * scale + static_cast<float>(engine::screen().height()) * 0.5f};
}

void HouseTest::RegisterGame() {
    scenes::RegisterAll(world());
    // Must follow RegisterAll, because it replaces the real templates registered under the same
    // paths.
    for (int id = 0; id < kTaskCount; ++id)
        world().resources().Register<engine::Template>(scenes::TaskTemplatePath(TaskOf(id)),
                                                       TestTaskTemplate(TaskOf(id)));
}

void HouseTest::SetUp() {
    RegisterGame();
    // Seeded before the load, so scene objects find the stored values when they start.
    Seed();
    world().scenes().LoadScene(scenes::kGameSceneName);
    RunFrame();
}

C_GameMananger& HouseTest::game() {
    return *C_GameMananger::mc_this;
}

C_Level& HouseTest::icon(E_Level task) {
    for (C_Level* level : engine::FindObjectsOfType<C_Level>(true))
        if (level->e_level == task)
            return *level;
    // Throws because GoogleTest's fatal assertions work only in functions returning void.
    throw std::runtime_error("no icon for " + Name(task));
}

// Fetch the pointer again after a win, which destroys the pooled object.
engine::SceneObject* HouseTest::taskObject(E_Level task) {
    return game().levelPool->Find(task).get();
}

C_TestTaskMananger& HouseTest::task(E_Level t) {
    engine::SceneObject* o = taskObject(t);
    if (!o)
        throw std::runtime_error("task not pooled: " + Name(t));
    return *o->GetComponent<C_TestTaskMananger>();
}

void HouseTest::PlayIntro() {
    ASSERT_TRUE(
        RunUntil([] { return C_StartAndEndHause::mc_this && C_StartAndEndHause::mc_this->doneLoad; }, 1000));
    // The intro's own flag can be set while the blur is still up.
    WaitSwitch();
}

// A switch waiting for a room sequence already answers taps, so its end is the blur gone as well.
void HouseTest::WaitSwitch(int maxFrames) {
    ASSERT_TRUE(RunUntil(
        [this] {
            return game().isDoneLoadLevel && C_DoneRoom::m_doneWorkRoom &&
                   !C_Preloader::mc_this->blur->sceneObject().activeSelf();
        },
        maxFrames));
}

void HouseTest::TapWorld(engine::Vector3 world) {
    finger.TapAt(world);
}

void HouseTest::TapIcon(E_Level t) {
    TapWorld(icon(t).transform().position());
}

void HouseTest::TapReturnButton() {
    engine::ui::RectTransform& rect = *C_ReturnButton::mc_thic->btnReturn;
    finger.Tap(UiScreenPoint(rect));
}

void HouseTest::BringUpDataHub() {
    // Keeps a hub that already exists, so the load is not started twice.
    if (Base::DataManager::HasInstance())
        return;
    Base::DataManager& hub = scenes::AddDataHub(engine::CreateObject("DataManager"));
    hub.StartRoutine(Base::DataManager::DOLoad());
}

void HouseTest::ResetStandIns(const std::function<void(admob::sim::Settings&)>& script) {
    admob::sim::Reset();
    firebase::sim::Reset();
    appsflyer::sim::Reset();
    firebase::sim::Journal::Clear();
    admob::sim::Settings s = admob::sim::Current();
    // Set before the script runs, so a script may turn drawing back on.
    s.drawScreen = false;
    if (script)
        script(s);
    // The settings were edited in a local copy and take effect only here.
    admob::sim::Configure(s);
}

void HouseTest::LaunchStartUp(const std::function<void(admob::sim::Settings&)>& script) {
    ResetStandIns(script);
    world().clock().Freeze(engine::DateTime::FromParts(2026, 6, 1, 12));
    // SDK workers answer between frames, as in a headless run, so no path hangs on the machine's speed.
    engine::WorkerLockstep::Enable(world());
    RegisterGame();
    Seed();
    world().scenes().LoadScene(0);
    RunFrame();
}

bool HouseTest::ThroughStartUp() {
    constexpr int kStartUpFrames = 64 * 60;  // the open-ad waits and the age gate's countdown included
    return RunUntil(
        [] { return engine::scenes().GetActiveScene().name() == "Game" && C_GameMananger::mc_this; },
        kStartUpFrames);
}

void HouseTest::TapUi(const std::string& path) {
    engine::SceneObject* o = engine::SceneObject::Find(path);
    if (!o)
        throw std::runtime_error("no UI object " + path);
    finger.Tap(UiScreenPoint(engine::ui::RectOf(*o)));
}

void HouseTest::TapArrow(const char* name) {
    engine::SceneObject* arrow = engine::SceneObject::Find(std::string("ButtonHause/") + name);
    if (!arrow)
        throw std::runtime_error(std::string("no arrow ") + name);
    TapWorld(arrow->transform().position());
}

void HouseTest::EnterTask(E_Level t) {
    TapIcon(t);
    WaitSwitch();
    // Catches a refused tap: with no switch started, the wait above would pass at once.
    ASSERT_EQ(game().e_level, t);
    ASSERT_TRUE(RunUntil([] { return C_ReturnButton::mc_thic->activ(); }, 100));
}

void HouseTest::WinTask(E_Level t) {
    EnterTask(t);
    task(t).Win();
    // Right after the win the task's finished switch still satisfies WaitSwitch, so the hand-back
    // must be seen first.
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 600));
    WaitSwitch(3000);
}

void HouseTest::StartRoomSequence(int room) {
    // With four tasks per room, room 3 starts at id 12: 12 to 14 are won in the loop and 15 below.
    const int first = room * kTasksPerRoom;
    for (int id = first; id < first + kTasksPerRoom - 1; ++id) WinTask(TaskOf(id));
    const E_Level last = TaskOf(first + kTasksPerRoom - 1);
    EnterTask(last);
    // WinTask would wait until the room sequence is over, but callers need it still running.
    task(last).Win();
    ASSERT_TRUE(RunUntil([] { return !C_DoneRoom::m_doneWorkRoom; }, 600));
}
