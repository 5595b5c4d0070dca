// The "Game" scene with the real drag levels: enters a task by tapping its house icon and plays its props
// with Finger drags through the real pointer path.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TestWorld.h"
#include "game/C_GameMananger.h"
#include "game/C_Level.h"
#include "game/E_Level.h"
#include "game/SoundDefine.h"
#include "levels/dragdrop/DragMover.h"

namespace engine::ui {
class RectTransform;
}

// World positions match to float rounding (props sit under parents).
inline void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// The task one-shots started between samples: a channel starts a clip when its clip changes or its time goes
// back. Sample after every frame or pointer action that may play one.
class TaskSounds {
public:
    void Sample();
    std::vector<std::string> started;
    int Count(const std::string& name) const;
    // The clip name of a task sound slot.
    static std::string NameOf(SoundDefine slot);

private:
    struct Seen {
        const engine::AudioClip* clip = nullptr;
        float time = 0.0f;
        bool playing = false;
    };
    std::array<Seen, 2> seen_{};
};

class DragPlayTest : public engine::testing::TestWorld {
protected:
    DragPlayTest() = default;
    explicit DragPlayTest(float fixedDelta) : TestWorld(fixedDelta) {}

    // Registers the game and loads "Game" (the house opens at `room`'s floor), then plays the intro.
    void StartHouse(RoomId room);

    C_GameMananger& game();
    C_Level& icon(E_Level task);
    // The task's pooled object (throws while it is not pooled).
    engine::SceneObject& taskObject(E_Level task);
    template <class M>
    M& manager(E_Level task) {
        return *taskObject(task).GetComponent<M>();
    }

    void WaitSwitch(int maxFrames = 3000);
    // Taps the icon, waits for the task to be shown and the return button to answer.
    void EnterTask(E_Level task);
    // The centre of a UI rectangle in screen pixels.
    static engine::Vector2 ScreenCentre(const engine::ui::RectTransform& rect);
    // Taps the in-task return button where it stands.
    void TapReturnButton();
    void LeaveTask();
    // Waits for the item to be ready, drags it onto its marker's current spot and lets go.
    void DragToPlace(const DragMover& item);
    // DragToPlace, then waits until `count` (items still to place) has gone down; a count that reads below
    // zero once the level object is gone passes too.
    void PlaceCounted(const DragMover& item, const std::function<int()>& count);
    // The pointer, already down, moves from `from` to `to` in equal steps and lets go there.
    void CarryAndRelease(engine::Vector3 from, engine::Vector3 to);
    // Drags the item somewhere empty (a miss).
    void DragAway(const DragMover& item);
    // Waits until the won task has handed back to the house.
    void WaitWin(E_Level task);
    // Makes the task's `placements` placements through `place`; the task is not won after all but the last,
    // also a while later, and is won in the frame of the last.
    void ExpectWonByTheLast(E_Level task, size_t placements, const std::function<void(size_t)>& place);
    // Runs frames until `value` has moved and then held still for 10 frames; returns the frames in which it
    // changed (at most 600 frames run).
    int MovingFrames(const std::function<float()>& value);
    // From inside the task: leaves it and enters again, its boxes (read through `x`) sliding in at 1.5 a
    // second, 43 frames of 1/64 s; then `placeAll` wins it and they slide out at 0.8 a second, 80 frames, the
    // first of them the frame of the last count.
    void ExpectBoxSlides(E_Level task, const std::function<float()>& x,
                         const std::function<void()>& placeAll);
    // The star, the done flag and the clean icon of a won task.
    void ExpectWon(E_Level task, int starsBefore);
    // The clip on the task long-sound channel while it plays, else empty.
    std::string LongSound() const;
    // Runs `seconds` of frames; false as soon as the long-sound channel plays.
    bool LongSoundSilentFor(float seconds);
    // With HOUSE_SHOTS naming a folder, writes the screen there at 540 x 960 as `name`.png, for looking at
    // a task's screens; otherwise does nothing.
    void Shot(const std::string& name);

    engine::testing::Finger finger{world()};

private:
    // Waits until the item answers the pointer; the item is held weakly, as a task won early takes its
    // items with it. False, with a failure, when it never answers or is gone.
    bool Ready(const engine::Ref<const DragMover>& item, const std::string& name);
};
