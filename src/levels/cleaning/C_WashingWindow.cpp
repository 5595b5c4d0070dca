/*
 * Reports the end of washing to the window level's manager through ActivReg.
 */
#include "levels/cleaning/C_WashingWindow.h"

#include "levels/cleaning/C_WindowMananger.h"

void C_WashingWindow::WashDone() {
    c_WindowMananger->ActivReg();
}
