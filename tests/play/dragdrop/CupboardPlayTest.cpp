#include <gtest/gtest.h>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_ClothesMover.h"
#include "levels/dragdrop/C_ClothesTarget.h"
#include "levels/dragdrop/C_CupboardMananger.h"

namespace {

class CupboardPlay : public DragPlayTest {
protected:
    engine::Ref<C_CupboardMananger> cupboard;

    void Enter() {
        // On a second entry the house is already running, and loading it again would throw away
        // the state that the test wants to come back to.
        if (!C_GameMananger::mc_this)
            StartHouse(RoomId::Bedroom);
        EnterTask(E_Level::cupboard);
        cupboard = engine::Ref<C_CupboardMananger>(&manager<C_CupboardMananger>(E_Level::cupboard));
        // The hanger is still sliding when the task is first shown, and its position is the drop
        // point for hanger items.
        ASSERT_TRUE(RunUntil([this] { return HangerIn(); }, 200));
    }
    C_ClothesTarget& hanger() { return *cupboard->c_clothesTarget; }
    float HangerX() { return cupboard->mh_target->localPosition().x; }
    // Compares exactly, so a hanger that is merely close to its end value does not yet count as
    // in.
    bool HangerIn() { return HangerX() == cupboard->ac_muveTarget.Evaluate(1.0f); }
    bool HangerOut() { return HangerX() == cupboard->ac_muveTarget.Evaluate(0.0f); }

    engine::Vector3 PlaceOf(const C_ClothesMover& c) {
        return c.HangerItem() ? cupboard->mh_target->position()
                              : c.c_target->mh_target->transform().position();
    }
    // Waits until the item is ready (and the hanger in place for a hanger item), drags it to its place and
    // returns the frames from the release until it is counted.
    int Put(const C_ClothesMover& c) {
        EXPECT_TRUE(RunUntil([this, &c] { return c._activ && (!c.HangerItem() || HangerIn()); }, 600))
            << c.sceneObject().name();
        const int before = cupboard->_count;
        const engine::Vector3 to = PlaceOf(c);
        finger.DragWorld(c.transform().position(), {to.x, to.y, 0.0f}, 8);
        int frames = 0;
        while (cupboard && cupboard->_count == before && frames < 600) {
            RunFrame();
            ++frames;
        }
        EXPECT_LT(frames, 600) << c.sceneObject().name();
        return frames;
    }
    // Each pass must count one item, so an item that never counts ends the loop instead of spinning.
    void PutAll() {
        while (cupboard && cupboard->_count > 0) {
            ASSERT_FALSE(cupboard->l_usedProduct.empty());
            const int before = cupboard->_count;
            Put(*cupboard->l_usedProduct.front());
            ASSERT_TRUE(!cupboard || cupboard->_count < before) << "an item was not counted";
        }
    }
};

TEST_F(CupboardPlay, HangerEmptiesAfterItsSecondAndFourthItemAndTheLastPairStaysAtTheWin) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(cupboard->c_clotherMover.size(), 10u);
    EXPECT_EQ(cupboard->l_usedProduct.size(), 4u);
    EXPECT_EQ(cupboard->l_allProduct.size(), 6u);
    Shot("cupboard-start");

    const engine::Transform& emptied = hanger().mh_parent->transform();
    int hung = 0;
    while (cupboard->_count > 0) {
        C_ClothesMover& c = *cupboard->l_usedProduct.front();
        if (c.HangerItem()) {
            // The marker blinks at the held item's row at the hanger's current place.
            finger.PressAt(c.transform().position());
            EXPECT_EQ(hanger().mh_target->transform().localPosition().y,
                      hanger().posTargetY[static_cast<size_t>(c.idPos)]);
            if (hung == 0)
                Shot("cupboard-held-hanger");
            finger.Release();
            ASSERT_TRUE(RunUntil([&c] { return c._activ; }, 300));
        } else if (hung == 1) {
            finger.PressAt(c.transform().position());
            finger.MoveToWorld({0.0f, -2.0f, 0.0f});
            Shot("cupboard-held-shelf");
            finger.Release();
            ASSERT_TRUE(RunUntil([&c] { return c._activ; }, 300));
        }
        const int before = cupboard->_countTarget;
        const int left = cupboard->_count;
        EXPECT_EQ(Put(c), 13) << c.sceneObject().name();  // speed 5
        if (!cupboard)
            break;
        ASSERT_LT(cupboard->_count, left) << "not counted: " << c.sceneObject().name();
        if (!c.HangerItem()) {
            EXPECT_EQ(cupboard->_countTarget, before) << "a shelf item does not count for the hanger";
            continue;
        }
        ++hung;
        EXPECT_EQ(c.transform().parent(), cupboard->mh_target.get());
        EXPECT_FLOAT_EQ(c.transform().localScale().x,
                        c.idPos == 1 ? C_ClothesMover::kRowOneScale : c.scaleStart);
        // It landed on the anchor that its hanger place handed out.
        ExpectNear(c.transform().position(),
                   hanger().backupTfs[static_cast<size_t>((hung - 1) % 2)]->position());
        if (hung == 2 || hung == 4) {
            // Out (1 s), emptied out of view, in again (1 s).
            ASSERT_TRUE(RunUntil([this] { return HangerOut(); }, 100)) << hung;
            RunFrame();
            EXPECT_EQ(c.transform().parent(), &emptied) << hung;
            EXPECT_GT(c.transform().position().x, 3.0f) << "left behind out of view";
            ASSERT_TRUE(RunUntil([this] { return HangerIn(); }, 100)) << hung;
            EXPECT_EQ(cupboard->_countTarget, 0);
        }
    }
    EXPECT_EQ(hung, 6);
    EXPECT_EQ(cupboard->_countTargetAll, 6);
    int onHanger = 0, leftBehind = 0;
    for (const auto& c : cupboard->c_clotherMover) {
        onHanger += c->transform().parent() == cupboard->mh_target.get();
        leftBehind += c->transform().parent() == &emptied;
    }
    EXPECT_EQ(onHanger, 2);
    EXPECT_EQ(leftBehind, 4);
    WaitWin(E_Level::cupboard);
    ExpectWon(E_Level::cupboard, stars);
}

// Leaving the task while an item flies to its place cuts the flight short: the item must still slide in
// and be put away at the next entry, so the task can be won.
TEST_F(CupboardPlay, ItemLeftInItsFlightSlidesInAgainAtTheNextEntry) {
    Enter();
    C_ClothesMover& c = *cupboard->l_usedProduct.front();
    ASSERT_TRUE(RunUntil([this, &c] { return c._activ && HangerIn(); }, 300));
    const engine::Vector3 to = PlaceOf(c);
    finger.PressAt(c.transform().position());
    finger.MoveToWorld({to.x, to.y, 0.0f});
    // Leave while the item is held, and let it go just before the fade ends and the task is hidden.
    C_ReturnButton::mc_thic->OnClicked();
    const int fade = static_cast<int>(64.0f / C_Preloader::kFadeSpeed);
    // Letting go 6 frames before the fade ends leaves too little time for a flight of 13 frames,
    // so the task is hidden with the item still on its way.
    finger.Hold(fade - 6);
    finger.Release();
    // Makes sure the flight has really begun; otherwise the rest would pass without testing the
    // interruption.
    ASSERT_TRUE(c.isMoving);
    ASSERT_TRUE(RunUntil([this] { return !taskObject(E_Level::cupboard).activeSelf(); }, 30));
    EXPECT_TRUE(c.placing()) << "the flight was cut short";
    WaitSwitch();

    Enter();
    // The new entry must clear the flag that the broken flight left set, or the item could not be
    // played again.
    EXPECT_FALSE(c.isMoving);
    EXPECT_EQ(cupboard->_count, 10);
    PutAll();
    WaitWin(E_Level::cupboard);
    EXPECT_TRUE(PlayerData::IsDoneLevel(E_Level::cupboard));
}

TEST_F(CupboardPlay, ComingBackAfterLeavingMidWayDealsAnewWithAnEmptyHanger) {
    Enter();
    for (int i = 0; i < 3; ++i) Put(*cupboard->l_usedProduct.front());
    ASSERT_EQ(cupboard->_count, 7);
    LeaveTask();
    Enter();
    EXPECT_EQ(cupboard->_count, 10);
    EXPECT_EQ(cupboard->_countTarget, 0);
    EXPECT_EQ(cupboard->_countTargetAll, 0);
    EXPECT_EQ(cupboard->l_usedProduct.size(), 4u);
    EXPECT_EQ(cupboard->l_allProduct.size(), 6u);
    for (const auto& c : cupboard->c_clotherMover) {
        EXPECT_FALSE(c->placing()) << c->sceneObject().name();
        // An item hung in row 1 had been given another scale, so the new deal has to restore it.
        EXPECT_EQ(c->transform().localScale().x, c->scaleStart);
    }
    for (size_t i = 0; i < 4; ++i) {
        const C_ClothesMover& c = *cupboard->l_usedProduct[i];
        ASSERT_TRUE(RunUntil([&c] { return c._activ; }, 300));
        // The deal follows the order of the list: item i slides to the x of l_point[i].
        EXPECT_NEAR(c.transform().position().x, cupboard->l_point[i]->position().x, 1e-5f);
    }
}

// Only the second and fourth hanger items send the hanger out to be emptied: the pair of the sixth is still
// hung, the hanger in place, after the 1 s that a slide-out would take.
TEST_F(CupboardPlay, SixthHangerPairStaysHungPastASlideOut) {
    Enter();
    PutAll();
    ASSERT_EQ(cupboard->_countTargetAll, 6);
    RunFrames(80);
    ASSERT_TRUE(cupboard);
    EXPECT_TRUE(HangerIn());
    int onHanger = 0;
    for (const auto& c : cupboard->c_clotherMover)
        onHanger += c->transform().parent() == cupboard->mh_target.get();
    EXPECT_EQ(onHanger, 2);
}

}  // namespace
