// The dishes and kitchen table tasks in the "Game" scene, played from their house icons through the real
// pointer path: scrubbing, the tap, handing dishes to the paw, the drying rack, the tray and the rag.
#pragma once

#include "../dragdrop/DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "levels/cleaning/C_DishesMananger.h"
#include "levels/cleaning/C_DishesPanel.h"
#include "levels/cleaning/C_Dishes_0.h"
#include "levels/cleaning/C_Dishes_3.h"
#include "levels/cleaning/C_Krane.h"
#include "levels/cleaning/C_MudKithen.h"
#include "levels/cleaning/C_RegKithen.h"
#include "levels/cleaning/C_TableKithenMananger.h"
#include "levels/cleaning/C_WispMover.h"

class KitchenPlayTest : public DragPlayTest {
protected:
    // From the house to the dishes task, the sponge ready.
    void EnterDishes();
    C_DishesMananger& dishes() { return *dishes_; }
    C_WispMover& sponge() { return *dishes_->c_wispMover; }
    C_Krane& tap() { return *dishes_->c_krane; }
    C_Dishes_0& dishInSink() { return *dishes_->l_dishes_0.at(static_cast<size_t>(dishes_->_idDishes_0)); }
    bool LoopPlaying();

    // Presses the sponge and rubs it to and fro over the dish in the sink, `step` apart, for `frames`
    // frames (the pointer stays down).
    void Scrub(float step, int frames);
    // Scrubs until the sponge holds all its bubbles, lets go.
    void SoapDish();
    // Turns the tap on, waits for the dish to be clean, drags it onto the paw and waits for the next dish
    // (or the drying stage).
    void RinseAndHandOver();
    // The four dishes, washing stage to drying stage.
    void WashAll();
    // Places every dish of the drying stage in turn.
    void DryAll();

    // From the house to the kitchen table task, the dishes ready.
    void EnterTable();
    // The same from the kitchen already shown.
    void OpenTable();
    C_TableKithenMananger& table() { return *table_; }
    C_RegKithen& rag() { return *table_->c_regKithen; }
    // Every dish onto the tray; waits for the rag.
    void ClearTable();
    // Presses the rag and rubs it to and fro over spot j, `step` apart, until it is gone or `frames` ran.
    // Returns the frames rubbed over the spot.
    int Rub(size_t j, float step, int frames);

    engine::Ref<C_DishesMananger> dishes_;
    engine::Ref<C_TableKithenMananger> table_;
};
