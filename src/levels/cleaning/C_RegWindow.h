// The window level's rag.
#pragma once

#include "engine/core/Ref.h"
#include "levels/cleaning/WipingRag.h"

class C_WindowMananger;

class C_RegWindow : public WipingRag {
public:
    engine::Ref<C_WindowMananger> c_WindowMananger;  // not read
    float timeCnt = 0.0f;                            // not read

    const WashRules& rules() const override { return kWindowWash; }

protected:
    void Wipe(engine::SceneObject& bubble) override;
};
