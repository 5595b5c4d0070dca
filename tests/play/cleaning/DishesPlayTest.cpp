// The dishes task from its house icon: four dishes soaped, rinsed and handed to the paw, then the drying
// rack, the win and the clean icon; a re-entry after leaving mid-rinse; the tap and the sponge out of turn.
#include <gtest/gtest.h>

#include <set>

#include "KitchenPlayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/C_Arrows.h"
#include "game/C_Preloader.h"
#include "game/PlayerData.h"
#include "levels/cleaning/C_Buble.h"
#include "levels/cleaning/C_Dishes_1.h"

namespace {

using DishesPlay = KitchenPlayTest;

TEST_F(DishesPlay, FromTheIconThroughWashingAndDryingToTheWin) {
    const int stars = PlayerData::StarAmount();
    EnterDishes();
    Shot("dishes-start");
    EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->parent(), &sponge().transform()) << "the hint is on the sponge";

    std::set<const C_Dishes_0*> washed;
    for (int i = 0; i < C_DishesMananger::kDishes; ++i) {
        ASSERT_TRUE(RunUntil([this] { return sponge()._activ; }, 300)) << "the next dish is in";
        washed.insert(&dishInSink());
        SoapDish();
        if (i == 0)
            Shot("dishes-soaped");
        // Full, the sponge goes back to rest and waits; the tap is armed with the hint on it.
        ASSERT_TRUE(RunUntil([this] { return tap()._activ; }, 60));
        EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->parent(), &tap().transform());
        RunFrames(40);
        EXPECT_FALSE(sponge()._activ);
        RinseAndHandOver();
        if (i == 0)
            Shot("dishes-handed");
    }
    EXPECT_EQ(washed.size(), 4u) << "each dish is washed once";

    // The fade to the drying stage, through the black overlay.
    ASSERT_TRUE(RunUntil([this] { return dishes().mh_dishesLevel[1]->activeSelf(); }, 400));
    EXPECT_FALSE(dishes().mh_dishesLevel[0]->activeSelf());
    EXPECT_EQ(C_Preloader::mc_this->blur->color().r, 0.0f);
    ASSERT_TRUE(RunUntil([] { return !C_Preloader::mc_this->blur->sceneObject().activeSelf(); }, 300));
    C_DishesPanel& panel = *dishes().c_dishesPanel;
    ASSERT_TRUE(RunUntil([&panel] { return panel.l_usedDishes.front()->_activ; }, 100));
    Shot("drying-start");

    // While held, the ghost of the dish (and of its back part) blinks on the rack's next place.
    const C_Dishes_1* withBack = nullptr;
    for (const auto& d : panel.l_usedDishes)
        if (d->mh_back)
            withBack = d.get();
    ASSERT_NE(withBack, nullptr) << "a dish with a back part waits in a slot";
    finger.PressAt(withBack->transform().position());
    C_Target& marker = *withBack->c_target;
    EXPECT_TRUE(marker.mh_target->activeSelf());
    EXPECT_EQ(marker.mh_spriteRenderer->sprite(), withBack->spriteRenderer->sprite());
    EXPECT_EQ(marker.mh_spriteRenderer_2->sprite(),
              withBack->mh_back->GetComponent<engine::SpriteRenderer>()->sprite());
    finger.MoveToWorld(marker.mh_target->transform().position());
    Shot("drying-held");
    finger.Release();
    ASSERT_TRUE(
        RunUntil([&panel] { return panel._count == static_cast<int>(panel.c_dishes.size()) - 1; }, 100));

    DryAll();
    WaitWin(E_Level::dishes);
    ExpectWon(E_Level::dishes, stars);
}

// Leaving with the tap armed and coming back: the task starts over with the tap off, four dirty dishes, an
// empty sponge and bar.
TEST_F(DishesPlay, ReEntryAfterLeavingWithTheTapArmedStartsOver) {
    EnterDishes();
    SoapDish();
    ASSERT_TRUE(RunUntil([this] { return tap()._activ; }, 60));
    LeaveTask();
    EnterTask(E_Level::dishes);
    ASSERT_EQ(&manager<C_DishesMananger>(E_Level::dishes), dishes_.get()) << "the pooled object is reused";
    EXPECT_FALSE(tap()._activ);
    EXPECT_EQ(tap().transform().localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(dishes()._countDishes_0, 4);
    EXPECT_EQ(dishes().l_dishes_0.size(), 4u);
    for (const auto& dish : dishes().c_dishes_0) {
        EXPECT_FALSE(dish->_clear);
        EXPECT_NE(dish->mh_mudSpriteRenderer[0]->sprite(), nullptr) << "dirty again";
    }
    EXPECT_EQ(sponge()._count, 0);
    EXPECT_FLOAT_EQ(sponge().processBar->size(), 0.0f);
    finger.TapAt(tap().transform().position());
    RunFrames(40);
    EXPECT_EQ(dishes().mh_waterSpriteRenderer[0]->sprite(), nullptr) << "a tap not armed runs no water";

    SoapDish();
    ASSERT_TRUE(RunUntil([this] { return tap()._activ; }, 60));
    RinseAndHandOver();
    EXPECT_EQ(dishes()._countDishes_0, 3);
}

// Left during the rinse, the water loop ends with the task: the house stays quiet, and the next task's
// tool loop plays.
TEST_F(DishesPlay, LeftDuringTheRinseTheWaterStopsAndTheNextToolLoopPlays) {
    EnterDishes();
    SoapDish();
    ASSERT_TRUE(RunUntil([this] { return tap()._activ; }, 60));
    finger.TapAt(tap().transform().position());
    ASSERT_TRUE(RunUntil([this] { return LongSound() == "Water"; }, 60));
    LeaveTask();
    EXPECT_TRUE(LongSoundSilentFor(30.0f)) << LongSound();

    OpenTable();
    ClearTable();
    Rub(0, 0.3f, 3);
    EXPECT_EQ(LongSound(), "Rub");
    finger.Release();
}

// A full sponge taken again while it flies back (and while the tap turns) cannot arm the tap a second
// time: one rinse clears the one dish in the sink, and the next dish comes in dirty.
TEST_F(DishesPlay, TheSpongeOutOfTurnNeitherRearmsTheTapNorRinsesAgain) {
    EnterDishes();
    SoapDish();
    ASSERT_TRUE(tap()._activ);
    finger.TapAt(tap().transform().position());  // the tap turns for 0.5 s
    ASSERT_TRUE(sponge()._activ) << "still on its way back";
    finger.PressAt(sponge().transform().position());
    finger.Release();
    EXPECT_FALSE(tap()._activ) << "not armed again";
    finger.TapAt(tap().transform().position());

    C_Dishes_0& rinsed = dishInSink();
    ASSERT_TRUE(RunUntil([&rinsed] { return rinsed._clear; }, 600));
    EXPECT_EQ(dishes()._countBuble, 0);
    EXPECT_EQ(dishes()._countDishes_0, 3);
    RunFrames(120);
    EXPECT_EQ(dishes().mh_waterSpriteRenderer[0]->sprite(), nullptr) << "no second rinse";
    EXPECT_EQ(dishes().l_dishes_0.size(), 3u);
    for (const auto& dish : dishes().l_dishes_0) EXPECT_FALSE(dish->_clear);
}

// Soaping counts at a fixed delta: accepted drag frames (moves of 0.1 or more over the dish) each raise a
// bubble up to 20; smaller moves are ignored; the star burst comes with the twentieth only.
struct ScrubCase {
    const char* name;
    float step;
    int frames;
    int bubbles;
};

class DishesScrub : public KitchenPlayTest, public ::testing::WithParamInterface<ScrubCase> {};

TEST_P(DishesScrub, BubblesFollowTheAcceptedMoves) {
    const ScrubCase& c = GetParam();
    EnterDishes();
    Scrub(c.step, c.frames);
    EXPECT_EQ(sponge()._count, c.bubbles);
    int made = 0;
    for (const auto& bubble : dishes().c_buble)
        if (bubble->transform().localPosition() != engine::Vector3{})
            ++made;
    EXPECT_EQ(made, c.bubbles);
    finger.Release();
    RunFrames(40);
    EXPECT_EQ(tap()._activ, c.bubbles == C_WispMover::kBubbles);
}

INSTANTIATE_TEST_SUITE_P(Counts, DishesScrub,
                         ::testing::Values(
                             // The move onto the dish is the first bubble; each later frame moves 0.3.
                             ScrubCase{"Twenty", 0.3f, 20, 20}, ScrubCase{"Nineteen", 0.3f, 19, 19},
                             ScrubCase{"CappedAtTwenty", 0.3f, 30, 20},
                             // To and fro by 0.05: only the move onto the dish counts.
                             ScrubCase{"InPlace", 0.05f, 30, 1}),
                         [](const ::testing::TestParamInfo<ScrubCase>& info) {
                             return std::string(info.param.name);
                         });

// The water loops at 8 pictures a second by starting itself afresh; with a single picture (or a frame long
// enough to pass the last one) that fresh start comes a frame later instead of at once, so the rinse runs
// to its end, and no picture past the last is ever shown.
struct WaterCase {
    const char* name;
    size_t pictures;
    float delta;  // of the frames while the water runs
    bool allShown;
};

class DishesWater : public KitchenPlayTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(DishesWater, RunsWithinItsPicturesAndEndsWithTheRinse) {
    const WaterCase& c = GetParam();
    EnterDishes();
    dishes().ms_waterSprite_0.resize(c.pictures);
    dishes().ms_waterSprite_1.resize(c.pictures);
    SoapDish();
    ASSERT_TRUE(RunUntil([this] { return tap()._activ; }, 60));
    finger.TapAt(tap().transform().position());
    C_Dishes_0& dish = dishInSink();
    std::set<const engine::Sprite*> shown;
    for (int frame = 0; frame < 2000 && !dish._clear; ++frame) {
        world().Step(c.delta);
        if (const engine::Sprite* s = dishes().mh_waterSpriteRenderer[0]->sprite().get())
            shown.insert(s);
    }
    ASSERT_TRUE(dish._clear) << "the rinse ended";
    EXPECT_EQ(dishes().mh_waterSpriteRenderer[0]->sprite(), nullptr) << "the water is off";
    for (const engine::Sprite* s : shown) {
        bool known = false;
        for (const auto& p : dishes().ms_waterSprite_0) known = known || p.get() == s;
        EXPECT_TRUE(known);
    }
    if (c.allShown) {
        EXPECT_EQ(shown.size(), c.pictures);
    }
}

INSTANTIATE_TEST_SUITE_P(Water, DishesWater,
                         ::testing::Values(WaterCase{"Authored", 3, 1.0f / 64.0f, true},
                                           WaterCase{"OnePicture", 1, 1.0f / 64.0f, false},
                                           WaterCase{"LongFrames", 3, 0.5f, false}),
                         [](const ::testing::TestParamInfo<WaterCase>& info) {
                             return std::string(info.param.name);
                         });

// A waiting dish taken while it slides up to its new slot and placed on the rack stays there: the end of
// that slide must not make it draggable again (nor move it back to the slot).
TEST_F(DishesPlay, ADishPlacedDuringItsSlideToANewSlotStaysPlaced) {
    EnterDishes();
    WashAll();
    C_DishesPanel& panel = *dishes().c_dishesPanel;
    ASSERT_TRUE(
        RunUntil([&panel] { return panel.isActiveAndEnabled() && panel.l_usedDishes[1]->_activ; }, 600));
    DragToPlace(*panel.l_usedDishes.front());
    ASSERT_TRUE(
        RunUntil([&panel] { return panel._count == static_cast<int>(panel.c_dishes.size()) - 1; }, 100));
    // The others slide up one slot; the one now first is taken on its way.
    C_Dishes_1& sliding = *panel.l_usedDishes.front();
    ASSERT_TRUE(sliding._activ);
    ASSERT_NE(sliding.transform().position().y, panel.l_point[0]->position().y) << "still sliding";
    const engine::Vector3 spot = sliding.c_target->mh_target->transform().position();
    finger.DragWorld(sliding.transform().position(), {spot.x, spot.y, 0.0f}, 4);
    ASSERT_TRUE(
        RunUntil([&panel] { return panel._count == static_cast<int>(panel.c_dishes.size()) - 2; }, 100));
    const engine::Vector3 landed = sliding.transform().position();
    RunFrames(60);  // past the end of the slide it was taken from
    EXPECT_FALSE(sliding._activ);
    EXPECT_EQ(sliding.transform().position(), landed);
    finger.DragWorld(landed, {landed.x + 1.0f, landed.y - 1.0f, 0.0f}, 4);
    RunFrames(40);
    EXPECT_EQ(sliding.transform().position(), landed) << "a placed dish cannot be taken again";
    EXPECT_EQ(panel._count, static_cast<int>(panel.c_dishes.size()) - 2);
}

}  // namespace
