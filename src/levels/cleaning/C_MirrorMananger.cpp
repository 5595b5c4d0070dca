/*
 * Plugs the mirror's washing tool and rag into the shared wash flow, and snaps the border before
 * the dirt is shown.
 */
#include "levels/cleaning/C_MirrorMananger.h"

#include "levels/cleaning/C_RegMirror.h"
#include "levels/cleaning/C_WashingMirror.h"

WashingTool& C_MirrorMananger::washingTool() const {
    return *c_washingMirror;
}

WipingRag& C_MirrorMananger::rag() const {
    return *c_regMirror;
}

void C_MirrorMananger::PlaceMud() {
    c_borderAuto->StartGame();
    ShowAnimatedMud();
}
