// The pictures task: pictures wait at fixed start places; each goes into the open frame of the strip,
// which then moves on to the next; the last one sends the strip gliding back and wins.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/LevelsManagerBase.h"

class C_PicturesMover;
class C_TragetPictures;

class C_PicturesMananger : public LevelsManagerBase {
public:
    std::vector<engine::Ref<C_PicturesMover>> c_picturesMover;  // one per slot
    engine::Ref<C_TragetPictures> c_targetPictures;
    std::vector<engine::Ref<engine::SceneObject>> mh_pointStart;    // picture i waits at start place i
    std::vector<engine::Ref<engine::SceneObject>> l_pointPictures;  // run-time copy of mh_pointStart
    int _count = 0;                                                 // pictures not yet placed

    void StartGame() override;
    void AddCount();
    void Done();

private:
    engine::Routine IEWin();
};
