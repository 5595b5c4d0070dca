// The study table task: desk items pop up on random start places and each is dragged onto its own place
// on the desk; placing the last one wins.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "levels/dragdrop/CountedLevel.h"

class C_TableObjMover;

class C_TableCabinetMananger : public dragdrop::CountedLevel {
public:
    std::vector<engine::Ref<C_TableObjMover>> c_tableObj;
    std::vector<engine::Ref<engine::SceneObject>> mh_startTransform;  // at least one per item
    std::vector<engine::Ref<engine::SceneObject>> l_startPos;         // places still free while dealing

    void StartGame() override;
};
