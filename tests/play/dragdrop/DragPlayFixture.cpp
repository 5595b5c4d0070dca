/*
 * Drives the game the way a player would: it loads the house, taps a task's icon, drags props with
 * the simulated finger and runs frames until the game's own state shows the result. StartHouse
 * comes first, since the other helpers reach the game through singletons that exist only once its
 * scene is loaded. Waits are bounded by a frame count, so a stuck game fails the test instead of
 * hanging it. The remaining helpers check a win, measure slides, follow sounds and save pictures.
 */
#include "DragPlayFixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/C_DoneRoom.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/C_SaundMananger.h"
#include "game/C_StartAndEndHause.h"
#include "game/LevelPool.h"
#include "game/PlayerData.h"
#include "scenes/RegisterAll.h"
#include "scenes/game/GameScene.h"

namespace {
constexpr int kDragFrames = 8;
}

// Finds starts by comparing each channel with the previous sample. A clip counts when it differs
// from the last one, when the channel was silent before, or when its time ran backwards: 0.50 s
// followed by 0.02 s is a second start of the same clip. A sound that begins and ends between two
// samples goes unnoticed.
void TaskSounds::Sample() {
    const C_SaundMananger& sound = *C_SaundMananger::mc_this;
    const std::array<const engine::AudioSource*, 2> channels{sound.mh_LevelsSaundClick_0.get(),
                                                             sound.mh_LevelsSaundClick_1.get()};
    for (size_t i = 0; i < channels.size(); ++i) {
        const engine::AudioSource& c = *channels[i];
        Seen now{c.clip().get(), c.time(), c.isPlaying()};
        Seen& was = seen_[i];
        if (now.playing && now.clip && (now.clip != was.clip || !was.playing || now.time < was.time))
            started.push_back(now.clip->name);
        was = now;
    }
}

std::string TaskSounds::NameOf(SoundDefine slot) {
    return C_SaundMananger::mc_this->m_levelsClickClip.at(static_cast<size_t>(Slot(slot)))->name;
}

int TaskSounds::Count(const std::string& name) const {
    int n = 0;
    for (const std::string& s : started) n += s == name ? 1 : 0;
    return n;
}

void DragPlayTest::StartHouse(RoomId room) {
    scenes::RegisterAll(world());
    // The stored id is one above the enum value.
    engine::prefs().SetInt("last_play_room_id", static_cast<int>(room) + 1);
    world().scenes().LoadScene(scenes::kGameSceneName);
    RunFrame();
    ASSERT_TRUE(
        RunUntil([] { return C_StartAndEndHause::mc_this && C_StartAndEndHause::mc_this->doneLoad; }, 1500));
    WaitSwitch();
}

C_GameMananger& DragPlayTest::game() {
    return *C_GameMananger::mc_this;
}

C_Level& DragPlayTest::icon(E_Level task) {
    for (C_Level* level : engine::FindObjectsOfType<C_Level>(true))
        if (level->e_level == task)
            return *level;
    throw std::runtime_error("no icon for " + Name(task));
}

engine::SceneObject& DragPlayTest::taskObject(E_Level task) {
    engine::SceneObject* o = game().levelPool->Find(task).get();
    if (!o)
        throw std::runtime_error("task not pooled: " + Name(task));
    return *o;
}

void DragPlayTest::WaitSwitch(int maxFrames) {
    ASSERT_TRUE(RunUntil(
        [this] {
            return game().isDoneLoadLevel && C_DoneRoom::m_doneWorkRoom &&
                   !C_Preloader::mc_this->blur->sceneObject().activeSelf();
        },
        maxFrames));
}

void DragPlayTest::EnterTask(E_Level task) {
    finger.TapAt(icon(task).transform().position());
    WaitSwitch();
    ASSERT_EQ(game().e_level, task);
    ASSERT_TRUE(RunUntil([] { return C_ReturnButton::mc_thic->activ(); }, 200));
}

// Canvas coordinates have their origin mid-screen, so the centre is scaled to pixels and moved by
// half the screen. On a 540 x 960 screen at scale 0.5, a centre of (0, 100) becomes (270, 530).
engine::Vector2 DragPlayTest::ScreenCentre(const engine::ui::RectTransform& rect) {
    const engine::Vector2 c = rect.canvasRect().center();
    const float scale = rect.rootCanvas()->scaleFactor();
    return {c.x * scale + static_cast<float>(engine::screen().width()) * 0.5f,
            c.y * scale + static_cast<float>(engine::screen().height()) * 0.5f};
}

void DragPlayTest::TapReturnButton() {
    finger.Tap(ScreenCentre(*C_ReturnButton::mc_thic->btnReturn));
}

void DragPlayTest::LeaveTask() {
    TapReturnButton();
    // WaitSwitch tells only that no switch is running, not where it led, so the level is awaited
    // first.
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::returnHause; }, 600));
    WaitSwitch();
}

// The wait also ends when the item is destroyed; the trailing check of the reference then turns
// that into a failure with its own message.
bool DragPlayTest::Ready(const engine::Ref<const DragMover>& item, const std::string& name) {
    const bool ready = RunUntil([&item] { return !item || item->_activ; }, 600) && item;
    EXPECT_TRUE(ready) << name << (item ? " never answers" : " went with its task");
    return ready;
}

void DragPlayTest::DragToPlace(const DragMover& item) {
    // Frames run before the item is used again, and it may be destroyed in them; the Ref notices
    // that, a plain reference would not.
    const engine::Ref<const DragMover> held(item);
    if (!Ready(held, item.sceneObject().name()))
        return;
    const engine::Vector3 spot = held->c_target->mh_target->transform().position();
    finger.DragWorld(held->transform().position(), {spot.x, spot.y, 0.0f}, kDragFrames);
}

void DragPlayTest::PlaceCounted(const DragMover& item, const std::function<int()>& count) {
    // Copied now because the last placement can take the item away with its task.
    const std::string name = item.sceneObject().name();
    const int before = count();
    DragToPlace(item);
    ASSERT_TRUE(RunUntil([&count, before] { return count() < before; }, 600)) << name;
}

// Expects the finger to be down already. The steps run from 1/8 to 8/8 of the way, so the release
// happens exactly at the target.
void DragPlayTest::CarryAndRelease(engine::Vector3 from, engine::Vector3 to) {
    for (int i = 1; i <= kDragFrames; ++i)
        finger.MoveToWorld(engine::Vector3::Lerp(from, to, static_cast<float>(i) / kDragFrames));
    finger.Release();
}

void DragPlayTest::DragAway(const DragMover& item) {
    const engine::Ref<const DragMover> held(item);
    if (!Ready(held, item.sceneObject().name()))
        return;
    const engine::Vector3 from = held->transform().position();
    finger.DragWorld(from, {from.x - 0.3f, from.y - 0.35f, 0.0f}, kDragFrames);
}

void DragPlayTest::WaitWin(E_Level task) {
    (void)task;
    // A win ends in hause, while leaving by the button ends in returnHause.
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 3000));
    WaitSwitch();
}

// Needs at least one placement. The callback must itself wait for the landing, as the win is
// checked right after the last call.
void DragPlayTest::ExpectWonByTheLast(E_Level task, size_t placements,
                                      const std::function<void(size_t)>& place) {
    ASSERT_FALSE(PlayerData::IsDoneLevel(task));
    for (size_t i = 0; i + 1 < placements; ++i) place(i);
    // Gives a win that comes too early time to show.
    RunFrames(120);
    EXPECT_FALSE(PlayerData::IsDoneLevel(task)) << "after placement " << placements - 1;
    EXPECT_EQ(game().e_level, task);
    place(placements - 1);
    EXPECT_TRUE(PlayerData::IsDoneLevel(task));
}

// Counts the frames in which the value changed, ending after 10 still frames in a row once it has
// moved. With 5 still frames, 43 moving and 10 still, it returns 43 after 58 frames. A value that
// never moves gives 0 after 600.
int DragPlayTest::MovingFrames(const std::function<float()>& value) {
    int changed = 0;
    int still = 0;
    float last = value();
    for (int frame = 0; frame < 600 && (changed == 0 || still < 10); ++frame) {
        RunFrame();
        const float now = value();
        if (now != last) {
            ++changed;
            still = 0;
        } else {
            ++still;
        }
        last = now;
    }
    return changed;
}

void DragPlayTest::ExpectBoxSlides(E_Level task, const std::function<float()>& x,
                                   const std::function<void()>& placeAll) {
    LeaveTask();
    // Tapped directly, because EnterTask would return only after the slide had been missed.
    finger.TapAt(icon(task).transform().position());
    EXPECT_EQ(MovingFrames(x), 43);
    WaitSwitch();
    placeAll();
    EXPECT_EQ(MovingFrames(x) + 1, 80);
}

// The star count has to be read before the win.
void DragPlayTest::ExpectWon(E_Level task, int starsBefore) {
    EXPECT_TRUE(PlayerData::IsDoneLevel(task));
    EXPECT_EQ(PlayerData::StarAmount(), starsBefore + 1);
    EXPECT_TRUE(icon(task).clean());
    EXPECT_TRUE(icon(task).mh_level[1]->activeSelf());
    EXPECT_FALSE(icon(task).mh_level[0]->activeSelf());
}

std::string DragPlayTest::LongSound() const {
    const engine::AudioSource& channel = *C_SaundMananger::mc_this->mh_LevelsSaundLong_0;
    return channel.isPlaying() && channel.clip() ? channel.clip()->name : std::string();
}

bool DragPlayTest::LongSoundSilentFor(float seconds) {
    const float end = engine::time().time + seconds;
    // The frame limit is only a backstop: at 1/64 s a frame, 2 s take 128 of the 240 allowed. A
    // sound ends the wait early.
    RunUntil([this, end] { return !LongSound().empty() || engine::time().time >= end; },
             static_cast<int>(seconds * 120.0f));
    return LongSound().empty() && engine::time().time >= end;
}

void DragPlayTest::Shot(const std::string& name) {
    // Without this variable no picture is taken and the test goes on unaffected.
    const char* folder = std::getenv("HOUSE_SHOTS");
    if (!folder)
        return;
    EXPECT_TRUE(engine::WriteScreenshot(world(), std::filesystem::path(folder) / (name + ".png"), 540, 960));
}
