/*
 * Passes a wiped mirror bubble on to its manager's count.
 */
#include "levels/cleaning/C_BubleMirror.h"

#include "levels/cleaning/C_MirrorMananger.h"

void C_BubleMirror::ReportWiped() {
    c_wirrorManager->AddCount();
}
