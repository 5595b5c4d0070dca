// Back tapped while the winning item still flies to its place: the task is left unwon, whole, in every
// level whose last placement is a flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragPlayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_PlayerLevelDone.h"
#include "game/LevelPool.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_ToyMover.h"
#include "levels/dragdrop/C_TrashMananger.h"
#include "levels/dragdrop/C_TrashMover.h"
#include "levels/dragdrop/CountedLevel.h"

namespace {

// Where an item is dropped to be placed.
engine::Vector3 IntoTheBin(const DragMover& item) {
    return static_cast<const C_TrashMover&>(item).c_trashMananger->mh_box->position();
}
engine::Vector3 OnItsMarker(const DragMover& item) {
    return item.c_target->mh_target->transform().position();
}
engine::Vector3 IntoItsBox(const DragMover& item) {
    return static_cast<const C_ToyMover&>(item).mh_targetParent->transform().position();
}

struct LastFlight {
    const char* name;
    E_Level task;
    RoomId room;
    engine::Vector3 (*placeOf)(const DragMover& item);
};

class LastFlightPlay : public DragPlayTest, public ::testing::WithParamInterface<LastFlight> {
protected:
    dragdrop::CountedLevel& level() {
        return *taskObject(GetParam().task).GetComponent<dragdrop::CountedLevel>();
    }
    std::vector<DragMover*> items() {
        return taskObject(GetParam().task).GetComponentsInChildren<DragMover>();
    }
    void Drop(const DragMover& item) {
        ASSERT_TRUE(RunUntil([&item] { return item._activ; }, 600)) << item.sceneObject().name();
        const engine::Vector3 at = GetParam().placeOf(item);
        finger.DragWorld(item.transform().position(), {at.x, at.y, 0.0f}, 8);
    }
    // Drops the item and waits until it is counted; a level's lock (the trash's) is free a frame later.
    void Place(const DragMover& item) {
        const int before = level()._count;
        Drop(item);
        ASSERT_TRUE(RunUntil([this, before] { return level()._count < before; }, 600))
            << item.sceneObject().name();
        RunFrame();
    }
};

TEST_P(LastFlightPlay, BackDuringTheWinningFlightLeavesTheTaskUnwon) {
    const LastFlight c = GetParam();
    StartHouse(c.room);
    EnterTask(c.task);
    const int stars = PlayerData::StarAmount();
    const std::vector<DragMover*> all = items();
    ASSERT_GE(all.size(), 2u);
    for (size_t i = 0; i + 1 < all.size(); ++i) Place(*all[i]);
    const DragMover& last = *all.back();
    Drop(last);
    ASSERT_TRUE(last.placing());
    TapReturnButton();
    ASSERT_EQ(level()._count, 1) << "Back came before the landing";
    ASSERT_TRUE(RunUntil([this] { return level()._count == 0; }, 200)) << "it lands under the blur";
    // Until the switch hides the task, its celebration does not come on.
    const C_PlayerLevelDone& hero = *C_PlayerLevelDone::mc_thic;
    const engine::SceneObject& object = taskObject(c.task);
    for (int frame = 0; object.activeSelf() && frame < 200; ++frame) {
        ASSERT_FLOAT_EQ(hero.transform().localPosition().x, hero.ac_movePlayer.Evaluate(0.0f)) << frame;
        RunFrame();
    }
    WaitSwitch();
    EXPECT_EQ(game().e_level, E_Level::returnHause);
    EXPECT_FALSE(PlayerData::IsDoneLevel(c.task));
    EXPECT_EQ(PlayerData::StarAmount(), stars);
    EXPECT_FALSE(icon(c.task).clean());

    // The task opens again from its start; won then, it pays its one star and opens no more.
    EnterTask(c.task);
    EXPECT_EQ(level()._count, static_cast<int>(all.size()));
    for (DragMover* item : items()) Place(*item);
    WaitWin(c.task);
    ExpectWon(c.task, stars);
    finger.TapAt(icon(c.task).transform().position());
    RunFrames(120);
    EXPECT_EQ(game().e_level, E_Level::hause);
    EXPECT_EQ(game().levelPool->Find(c.task), nullptr);
    EXPECT_EQ(PlayerData::StarAmount(), stars + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LastFlightPlay,
                         ::testing::Values(LastFlight{"Trash", E_Level::trash, RoomId::Canbinet, &IntoTheBin},
                                           LastFlight{"StudyTable", E_Level::tableCabinet, RoomId::Canbinet,
                                                      &OnItsMarker},
                                           LastFlight{"Sofa", E_Level::sofa, RoomId::Room, &IntoItsBox}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
