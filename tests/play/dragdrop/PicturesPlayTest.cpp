#include <gtest/gtest.h>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_PicturesMananger.h"
#include "levels/dragdrop/C_PicturesMover.h"
#include "levels/dragdrop/C_TragetPictures.h"

namespace {

class PicturesPlay : public DragPlayTest {
protected:
    engine::Ref<C_PicturesMananger> level;

    void Enter() {
        StartHouse(RoomId::Canbinet);
        EnterTask(E_Level::pictures);
        level = engine::Ref<C_PicturesMananger>(&manager<C_PicturesMananger>(E_Level::pictures));
        ASSERT_TRUE(RunUntil([this] { return StripX() == 0.0f; }, 200));
    }
    C_PicturesMover& picture(size_t i) { return *level->c_picturesMover.at(i); }
    C_TragetPictures& strip() { return *level->c_targetPictures; }
    float StripX() { return strip().transform().localPosition().x; }
    engine::Vector3 SlotAt(size_t i) { return strip().mh_targetCollider.at(i)->transform().position(); }

    // Drags the picture to `to` and returns the frames from the release until it is counted (or 600).
    int DropAt(const C_PicturesMover& p, engine::Vector3 to) {
        EXPECT_TRUE(RunUntil([&p] { return p._activ; }, 600)) << p.sceneObject().name();
        const int before = level->_count;
        finger.DragWorld(p.transform().position(), {to.x, to.y, 0.0f}, 8);
        int frames = 0;
        while (level && level->_count == before && frames < 600) {
            RunFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(PicturesPlay, EachPictureGoesIntoTheOpenFrameAndTheStripMovesOnUntilItGlidesHome) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(level->c_picturesMover.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(picture(i).transform().parent(), &level->mh_pointStart[i]->transform());
        EXPECT_EQ(picture(i).transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
    }
    Shot("pictures-start");

    // A picture dropped into a frame that wants another flies back, waiting-sized, to its start place.
    C_PicturesMover& wrong = picture(1);
    finger.PressAt(wrong.transform().position());
    finger.MoveToWorld(SlotAt(0));
    Shot("pictures-held-wrong");
    finger.Release();
    EXPECT_TRUE(wrong.returning());
    EXPECT_EQ(wrong.transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
    ASSERT_TRUE(RunUntil([&wrong] { return wrong._activ; }, 300));
    EXPECT_EQ(wrong.transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(level->_count, 4);

    // Only the last corner of the held picture's box over its frame is enough; the flight takes 13 frames
    // (speed 5) and lands on the slot's origin just in front of it.
    const engine::Vector3 slot0 = SlotAt(0);
    finger.PressAt(picture(0).transform().position());
    finger.MoveToWorld(slot0);
    Shot("pictures-held");
    finger.Release();
    RunUntil([this] { return level->_count == 3; }, 60);
    ASSERT_EQ(level->_count, 3);
    EXPECT_EQ(picture(0).transform().parent(), &strip().mh_targetCollider[0]->transform());
    EXPECT_EQ(picture(0).transform().localPosition(), (engine::Vector3{0.0f, 0.0f, -0.1f}));
    EXPECT_EQ(picture(0).transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    ASSERT_TRUE(RunUntil([this] { return StripX() == -8.0f; }, 100));

    const engine::Vector3 corner = SlotAt(1) + engine::Vector3{1.5f, 1.5f, 0.0f};
    EXPECT_EQ(DropAt(picture(1), corner), 13);
    ASSERT_EQ(level->_count, 2);
    // Placed within the strip's slide: the two slides overlap and the strip still ends 8 further on.
    RunFrames(20);
    EXPECT_EQ(DropAt(picture(2), SlotAt(2)), 13);
    ASSERT_TRUE(RunUntil([this] { return StripX() == -24.0f; }, 100));
    Shot("pictures-third");
    EXPECT_EQ(DropAt(picture(3), SlotAt(3)), 13);
    // The last placement heads on and home at once: the strip ends at 0 with every picture framed.
    ASSERT_TRUE(RunUntil([this] { return !level || StripX() == 0.0f; }, 200));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(picture(i).transform().parent(), &strip().mh_targetCollider[i]->transform());
    WaitWin(E_Level::pictures);
    ExpectWon(E_Level::pictures, stars);
}

TEST_F(PicturesPlay, ClosedFramesAreNeverHitEvenUnderTheirOwnPicture) {
    Enter();
    // Frame 1 brought into view before it has opened: its own picture misses it.
    engine::Vector3 p = strip().transform().localPosition();
    strip().transform().SetLocalPosition({-8.0f, p.y, p.z});
    EXPECT_EQ(DropAt(picture(1), SlotAt(1)), 600);
    EXPECT_TRUE(picture(1)._activ);
    EXPECT_EQ(level->_count, 4);
    EXPECT_EQ(picture(1).transform().parent(), &level->mh_pointStart[1]->transform());
}

TEST_F(PicturesPlay, ComingBackAfterLeavingMidWayResetsPicturesAndStrip) {
    Enter();
    DropAt(picture(0), SlotAt(0));
    ASSERT_EQ(level->_count, 3);
    LeaveTask();
    EnterTask(E_Level::pictures);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->_count, 4);
    // Only the first frame is open again.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(strip().mh_targetCollider[i]->GetComponent<engine::BoxCollider>()->enabled, i == 0) << i;
    EXPECT_EQ(picture(0).transform().parent(), &level->mh_pointStart[0]->transform());
    EXPECT_EQ(picture(0).transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
    ASSERT_TRUE(RunUntil([this] { return StripX() == 0.0f; }, 200));
    for (size_t i = 0; i < 4; ++i) DropAt(picture(i), SlotAt(i));
    WaitWin(E_Level::pictures);
    EXPECT_TRUE(PlayerData::IsDoneLevel(E_Level::pictures));
}

}  // namespace
