// The mirror level's manager: the edge snapped, dirt where the scene put it, 12 paced bubbles to wash.
#pragma once

#include "engine/core/Ref.h"
#include "game/C_BorderAuto.h"
#include "levels/cleaning/WashManager.h"

class C_WashingMirror;
class C_RegMirror;

class C_MirrorMananger : public WashManager {
public:
    engine::Ref<C_WashingMirror> c_washingMirror;
    engine::Ref<C_RegMirror> c_regMirror;
    engine::Ref<C_BorderAuto> c_borderAuto;  // snapped to its screen edge at level start

    const WashRules& rules() const override { return kMirrorWash; }

protected:
    WashingTool& washingTool() const override;
    WipingRag& rag() const override;
    void PlaceMud() override;
};
