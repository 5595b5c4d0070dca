#include <gtest/gtest.h>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_BedMananger.h"
#include "levels/dragdrop/C_BedObjMuver.h"
#include "levels/dragdrop/C_Blanket.h"

namespace {

class BedPlay : public DragPlayTest {
protected:
    // Empty until Enter has run. Loops that run frames test it again each time, since the level
    // may go away after the last landing.
    engine::Ref<C_BedMananger> bed;

    void Enter() {
        StartHouse(RoomId::Bedroom);
        EnterTask(E_Level::bed);
        bed = engine::Ref<C_BedMananger>(&manager<C_BedMananger>(E_Level::bed));
    }
    C_BedObjMuver& item(size_t i) { return *bed->c_bedObjMuver.at(i); }
    C_Blanket& blanket() { return *bed->c_blanket; }

    // Where the item belongs: its marker's spot, or the basket the hint arrow shows.
    engine::Vector3 PlaceOf(const C_BedObjMuver& m) {
        return m.c_target ? m.c_target->mh_target->transform().position() : bed->mh_basket->position();
    }
    // Drags the item to its place; returns the frames from the release to its landing.
    int Place(const C_BedObjMuver& m) {
        EXPECT_TRUE(RunUntil([&m] { return m._activ; }, 600)) << m.sceneObject().name();
        const int before = bed->_count;
        const engine::Vector3 to = PlaceOf(m);
        finger.DragWorld(m.transform().position(), {to.x, to.y, 0.0f}, 8);
        int frames = 0;
        while (bed && bed->_count == before && frames < 600) {
            RunFrame();
            ++frames;
        }
        EXPECT_LT(frames, 600) << m.sceneObject().name();
        return frames;
    }
    bool Playing(SoundDefine slot) const {
        const C_SaundMananger& s = *C_SaundMananger::mc_this;
        const auto& clip = s.m_levelsClickClip[static_cast<size_t>(Slot(slot))];
        for (const auto* c : {s.mh_LevelsSaundClick_0.get(), s.mh_LevelsSaundClick_1.get()})
            if (c->isPlaying() && c->clip() == clip)
                return true;
        return false;
    }
    void WaitQuiet() {
        const C_SaundMananger& s = *C_SaundMananger::mc_this;
        ASSERT_TRUE(RunUntil(
            [&s] { return !s.mh_LevelsSaundClick_0->isPlaying() && !s.mh_LevelsSaundClick_1->isPlaying(); },
            600));
    }
    void TapBlanket() { finger.TapAt(blanket().transform().position()); }
    // The eight, the three taps and the two pillows, then the hand-back.
    void PlayToTheWin() {
        for (size_t i = 0; i < 8; ++i) Place(item(i));
        for (int tap = 0; tap < 3; ++tap) TapBlanket();
        Place(item(8));
        Place(item(9));
        WaitWin(E_Level::bed);
        EXPECT_TRUE(PlayerData::IsDoneLevel(E_Level::bed));
    }
    // Both pillows out of sight and out of the pointer's way; a drag at a pillow's spot takes nothing.
    void ExpectPillowsHidden(const char* when) {
        for (size_t i = 8; i < 10; ++i) {
            const C_BedObjMuver& p = item(i);
            EXPECT_EQ(p.transform().localScale().x, 0.0f) << when << " " << i;
            EXPECT_EQ(p.transform().localScale().y, 0.0f) << when << " " << i;
            EXPECT_FALSE(p.boxCollider->enabled) << when << " " << i;
            const engine::Vector3 home = p.mh_parent->transform().position();
            finger.DragWorld(home, {0.0f, 2.5f, 0.0f}, 6);
            RunFrames(10);
            EXPECT_EQ(p.transform().position(), home) << when << " " << i;
            EXPECT_FALSE(p._activ) << when << " " << i;
        }
    }
};

TEST_F(BedPlay, EightThingsThenThreeBlanketTapsThenThePillowsWin) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(bed->c_bedObjMuver.size(), 10u);
    EXPECT_EQ(bed->_count, 10);
    C_BedObjMuver& pillow = item(8);
    // Noted before anything moves: the refused drag further down starts here and must leave the
    // pillow here.
    const engine::Vector3 pillowHome = pillow.transform().position();

    // A miss flies back to its home parent's origin at the scale the release restored.
    C_BedObjMuver& missed = item(0);
    DragAway(missed);
    ASSERT_TRUE(RunUntil([&missed] { return missed._activ; }, 300));
    EXPECT_EQ(missed.transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(missed.transform().localScale(), missed.firstScale);
    // The basket has come in when it stands at the end value of its curve; Evaluate(0.0f), checked
    // near the end of this test, is its place outside.
    EXPECT_FLOAT_EQ(bed->mh_basket->localPosition().x, bed->ac_basketMove.Evaluate(1.0f));
    Shot("bed-start");

    // The used flight runs at speed 1.2: 54 steps of 1/64 s, the landing one frame after the last.
    EXPECT_EQ(Place(item(1)), 54);
    // Becoming the basket's child is what lets the toy ride along when the basket slides off.
    EXPECT_EQ(item(1).transform().parent(), bed->mh_basket.get());
    for (size_t i = 0; i < 8; ++i)
        if (i != 1) {
            // Checked before each placement, so a blanket that wakes early is caught with the item
            // that woke it. With all eight placed, 10 - 8 leaves the two pillows.
            EXPECT_FALSE(blanket()._activ) << "before item " << i;
            Place(item(i));
        }
    // The eighth landing wakes the blanket with its arrow; the pillows still cannot be taken.
    EXPECT_EQ(bed->_count, 2);
    EXPECT_TRUE(blanket()._activ);
    Shot("bed-blanket");
    EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->parent(), &blanket().transform());
    finger.DragWorld(pillowHome, {0.0f, 2.5f, 0.0f}, 6);
    RunFrames(30);
    EXPECT_EQ(pillow.transform().position(), pillowHome);
    EXPECT_FALSE(pillow._activ);

    // Taps one and two rustle the blanket; the third sparkles instead and brings out the pillows.
    for (int tap = 1; tap <= 3; ++tap) {
        // Without this pause the sound of tap 2 could still be running at tap 3, where Blanket
        // must not be heard.
        WaitQuiet();
        TapBlanket();
        // _id counts the taps and also picks the picture and the position: after tap 2 it is 2,
        // with ms_sprite[2] and _pos[2]. Entry 0 belongs to the untouched blanket.
        EXPECT_EQ(blanket()._id, tap);
        EXPECT_EQ(blanket().mh_SpriteRenderer->sprite(), blanket().ms_sprite[static_cast<size_t>(tap)]);
        EXPECT_EQ(blanket().transform().localPosition(), blanket()._pos[static_cast<size_t>(tap)]);
        EXPECT_EQ(Playing(SoundDefine::Blanket), tap < 3) << "tap " << tap;
        EXPECT_EQ(Playing(SoundDefine::Magic_7), tap == 3) << "tap " << tap;
    }
    EXPECT_FALSE(blanket()._activ);
    EXPECT_NE(C_Arrows::mc_this->mh_arrow[0]->parent(), &blanket().transform());
    TapBlanket();  // a fourth tap changes nothing
    EXPECT_EQ(blanket()._id, 3);

    ASSERT_TRUE(RunUntil([&pillow] { return pillow._activ; }, 300));
    Shot("bed-pillows");
    Place(item(8));
    Place(item(9));
    // The basket slides off carrying the toys, then the celebration hands back to the house.
    ASSERT_TRUE(RunUntil(
        [this] { return bed->mh_basket->localPosition().x == bed->ac_basketMove.Evaluate(0.0f); }, 200));
    EXPECT_EQ(item(1).transform().parent(), bed->mh_basket.get());
    WaitWin(E_Level::bed);
    ExpectWon(E_Level::bed, stars);
}

TEST_F(BedPlay, HeldToyShowsTheArrowOverTheBasketAndAShelfThingItsMarker) {
    Enter();
    C_BedObjMuver& toy = item(0);
    C_BedObjMuver& clock = item(2);
    // c_target tells the two kinds apart: an item without one belongs in the basket, an item with
    // one has its own marker.
    ASSERT_FALSE(toy.c_target);
    ASSERT_TRUE(clock.c_target);
    ASSERT_TRUE(RunUntil([&toy] { return toy._activ; }, 300));
    const engine::Transform& arrow = *C_Arrows::mc_this->mh_arrow[0];
    finger.PressAt(toy.transform().position());
    // Moved but not let go, as the arrow and the larger scale exist only while the item is held.
    finger.MoveToWorld({0.0f, -0.2f, 0.0f});
    EXPECT_EQ(arrow.parent(), &toy.mh_trashcan->transform());
    EXPECT_FLOAT_EQ(arrow.localScale().x, C_BedObjMuver::kArrowScale);
    EXPECT_EQ(toy.transform().localScale(), toy.firstScale * 1.5f);
    Shot("bed-held-toy");
    finger.Release();
    EXPECT_NE(arrow.parent(), &toy.mh_trashcan->transform());

    finger.PressAt(clock.transform().position());
    finger.MoveToWorld({0.0f, -0.2f, 0.0f});
    EXPECT_TRUE(clock.c_target->mh_target->activeSelf());
    Shot("bed-held-clock");
    finger.Release();
    EXPECT_FALSE(clock.c_target->mh_target->activeSelf());
}

TEST_F(BedPlay, ComingBackAfterLeavingMidWayStartsTheBedAfresh) {
    Enter();
    for (size_t i = 0; i < 8; ++i) Place(item(i));
    TapBlanket();
    ASSERT_EQ(blanket()._id, 1);
    LeaveTask();
    EnterTask(E_Level::bed);
    ASSERT_TRUE(bed);
    EXPECT_EQ(bed->_count, 10);
    EXPECT_EQ(blanket()._id, 0);
    EXPECT_FALSE(blanket()._activ);
    for (const auto& m : bed->c_bedObjMuver) {
        EXPECT_EQ(m->transform().parent(), &m->mh_parent->transform()) << m->sceneObject().name();
        EXPECT_FALSE(m->placing());
    }
    // Played through again from the start, it is won.
    PlayToTheWin();
}

TEST_F(BedPlay, ThePillowsComeOutOnlyAtTheThirdBlanketTap) {
    Enter();
    ExpectPillowsHidden("on entry");
    RunFrames(120);  // the eight have popped in; the pillows have not
    ExpectPillowsHidden("after the pop-ins");
    for (size_t i = 0; i < 8; ++i) Place(item(i));
    ExpectPillowsHidden("after the eighth");

    // The hidden pillows do not stand in the way of the blanket's taps.
    TapBlanket();
    TapBlanket();
    EXPECT_EQ(blanket()._id, 2);
    EXPECT_EQ(item(8).transform().localScale().x, 0.0f);
    TapBlanket();
    EXPECT_EQ(blanket()._id, 3);
    RunFrames(20);  // part way through the pop-in
    for (size_t i = 8; i < 10; ++i) {
        EXPECT_GT(item(i).transform().localScale().x, 0.0f) << i;
        EXPECT_TRUE(item(i).boxCollider->enabled) << i;
    }
    ASSERT_TRUE(RunUntil([this] { return item(8)._activ && item(9)._activ; }, 300));
    EXPECT_EQ(item(8).transform().localScale(), item(8).firstScale);
    Place(item(8));

    // Coming back starts them hidden again.
    LeaveTask();
    EnterTask(E_Level::bed);
    ASSERT_TRUE(bed);
    ExpectPillowsHidden("on the second entry");
    PlayToTheWin();
}

// The first pillow leaves the task open; the second wins it.
TEST_F(BedPlay, OnlyTheSecondPillowWins) {
    Enter();
    ExpectWonByTheLast(E_Level::bed, 10, [this](size_t i) {
        if (i == 8)
            for (int tap = 0; tap < 3; ++tap) TapBlanket();
        Place(item(i));
    });
}

}  // namespace
