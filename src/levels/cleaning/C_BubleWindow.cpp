/*
 * Passes a wiped window bubble on to its manager's count.
 */
#include "levels/cleaning/C_BubleWindow.h"

#include "levels/cleaning/C_WindowMananger.h"

void C_BubleWindow::ReportWiped() {
    c_windowMananger->AddCount();
}
