/*
 * Plays the dishes and kitchen table tasks by pointer, waiting on the game's own state instead of
 * fixed delays. EnterDishes and OpenTable store their task's manager, through which the other
 * helpers reach its objects, so the matching one has to run first. Washing repeats soaping,
 * rinsing and handing over for each dish, and DryAll then empties the drying panel. A failed
 * ASSERT returns only from the helper it stands in, so the calling test runs on.
 */
#include "KitchenPlayFixture.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_Dishes_1.h"

namespace {
constexpr int kHandFrames = 10;
}

bool KitchenPlayTest::LoopPlaying() {
    return C_SaundMananger::mc_this->mh_LevelsSaundLong_0->isPlaying();
}

void KitchenPlayTest::EnterDishes() {
    StartHouse(RoomId::Kitchen);
    EnterTask(E_Level::dishes);
    dishes_ = engine::Ref<C_DishesMananger>(&manager<C_DishesMananger>(E_Level::dishes));
    ASSERT_TRUE(RunUntil([this] { return sponge()._activ; }, 300));
}

// The pointer swings half of `step` to each side of the dish: with step 0.6 it goes to -0.3, then
// +0.3, so each move after the first is 0.6 long.
void KitchenPlayTest::Scrub(float step, int frames) {
    const engine::Vector3 dish = dishInSink().transform().position();
    finger.PressAt(sponge().transform().position());
    for (int i = 0; i < frames; ++i)
        finger.MoveToWorld({dish.x + (i % 2 == 0 ? -0.5f : 0.5f) * step, dish.y, 0.0f});
}

void KitchenPlayTest::SoapDish() {
    ASSERT_TRUE(RunUntil([this] { return sponge()._activ; }, 300));
    const engine::Vector3 dish = dishInSink().transform().position();
    finger.PressAt(sponge().transform().position());
    // Rubbing stops as soon as the count is reached; the cap of 100 moves turns a sponge that
    // gathers too little into a failed assertion instead of an endless loop.
    for (int i = 0; i < 100 && sponge()._count < C_WispMover::kBubbles; ++i)
        finger.MoveToWorld({dish.x + (i % 2 == 0 ? -0.3f : 0.3f), dish.y, 0.0f});
    ASSERT_EQ(sponge()._count, C_WispMover::kBubbles);
    finger.Release();
}

void KitchenPlayTest::RinseAndHandOver() {
    ASSERT_TRUE(tap()._activ);
    const ProcessBar& bar = *sponge().processBar;
    ASSERT_TRUE(RunUntil([&bar] { return bar.size() == bar.firstSize; }, 30)) << "the bar is full at 20";
    const int left = dishes()._countDishes_0;
    finger.TapAt(tap().transform().position());
    // Taken once, because dishInSink() follows _idDishes_0 and the checks below must stay with
    // this dish even if that index changes.
    C_Dishes_0& dish = dishInSink();
    // The rinse (bubbles fading at 0.3 a second), then the sparkle while the dish turns clean.
    ASSERT_TRUE(RunUntil([&dish] { return dish._clear; }, 600));
    EXPECT_EQ(dishes()._countDishes_0, left - 1);
    ASSERT_TRUE(RunUntil(
        [this] { return dishes().mh_arm->localPosition().y == dishes().ac_armMuve.Evaluate(1.0f); }, 200));
    Shot("dishes-paw");
    // Read only after the arm has reached the end of its curve; an earlier reading would aim the
    // drag at a point on its way.
    const engine::Vector3 paw = dishes().mh_arm->position();
    finger.DragWorld(dish.transform().position(), {paw.x, paw.y, 0.0f}, kHandFrames);
    EXPECT_FALSE(dish._clear) << "handed over";
}

void KitchenPlayTest::WashAll() {
    for (int i = 0; i < C_DishesMananger::kDishes; ++i) {
        SoapDish();
        ASSERT_TRUE(RunUntil([this] { return tap()._activ; }, 60));
        RinseAndHandOver();
    }
}

void KitchenPlayTest::DryAll() {
    C_DishesPanel& panel = *dishes().c_dishesPanel;
    ASSERT_TRUE(
        RunUntil([&panel] { return panel.isActiveAndEnabled() && !panel.l_usedDishes.empty(); }, 600));
    // The last landing wins (and the task's object goes after the celebration).
    while (panel._count > 0) {
        // Each pass either sees the count fall below this value or returns through the ASSERT, so
        // the loop cannot spin forever.
        const int before = panel._count;
        DragToPlace(*panel.l_usedDishes.front());
        ASSERT_TRUE(RunUntil([&panel, before] { return panel._count < before; }, 300));
    }
}

void KitchenPlayTest::EnterTable() {
    StartHouse(RoomId::Kitchen);
    OpenTable();
}

void KitchenPlayTest::OpenTable() {
    EnterTask(E_Level::tableKithen);
    table_ = engine::Ref<C_TableKithenMananger>(&manager<C_TableKithenMananger>(E_Level::tableKithen));
    // The tray has slid in.
    ASSERT_TRUE(RunUntil(
        [this] { return table().mh_salver->localPosition().x == table().ac_salverMover.Evaluate(1.0f); },
        200));
}

void KitchenPlayTest::ClearTable() {
    for (const auto& dish : table().c_dishes) {
        if (dish->placing())
            continue;
        const int before = table()._count;
        DragToPlace(*dish);
        ASSERT_TRUE(RunUntil([this, before] { return table()._count < before; }, 300));
    }
    ASSERT_TRUE(RunUntil([this] { return rag()._activ; }, 300));
}

int KitchenPlayTest::Rub(size_t j, float step, int frames) {
    // EXPECT, because gtest's ASSERT needs a function that returns void.
    EXPECT_TRUE(RunUntil([this] { return rag()._activ; }, 100));
    engine::SceneObject& spot = *table().mh_mud.at(j);
    const engine::Vector3 at = spot.transform().position();
    finger.PressAt(rag().transform().position());
    finger.MoveToWorld({at.x, at.y + 0.35f, 0.0f});  // onto the spot: the first accepted wipe
    // The move above counts as the first: with frames = 4 and a spot that stays, the loop adds the
    // offsets step, 0, step and 4 is returned.
    int rubbed = 1;
    for (; spot.activeSelf() && rubbed < frames; ++rubbed)
        finger.MoveToWorld({at.x + (rubbed % 2 == 1 ? step : 0.0f), at.y + 0.35f, 0.0f});
    return rubbed;
}
