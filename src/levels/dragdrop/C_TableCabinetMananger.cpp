/*
 * Gives each desk item a start place drawn from a fresh copy of the list, and sets the count to
 * match.
 */
#include "levels/dragdrop/C_TableCabinetMananger.h"

#include "levels/dragdrop/C_TableObjMover.h"
#include "levels/dragdrop/RandomPlaces.h"

void C_TableCabinetMananger::StartGame() {
    l_startPos = mh_startTransform;
    _count = static_cast<int>(c_tableObj.size());
    for (const engine::Ref<C_TableObjMover>& item : c_tableObj)
        item->StartGame(dragdrop::TakeRandom(l_startPos));
}
