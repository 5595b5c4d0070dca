/*
 * Reports the end of washing to the mirror level's manager through ActivReg.
 */
#include "levels/cleaning/C_WashingMirror.h"

#include "levels/cleaning/C_MirrorMananger.h"

void C_WashingMirror::WashDone() {
    c_mirrorMananger->ActivReg();
}
