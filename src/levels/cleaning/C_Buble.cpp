/*
 * Fades a bubble by calling Clear once a frame until it returns true.
 */
#include "levels/cleaning/C_Buble.h"
#include "levels/cleaning/C_DishesMananger.h"

void C_Buble::ClearBuble() {
    StartRoutine("IEClear", IEClear());
}

engine::Routine C_Buble::IEClear() {
    while (!Clear({})) co_await engine::NextFrame{};
}

void C_Buble::ReportWiped() {
    c_dishesMananger->AddCount();
}
