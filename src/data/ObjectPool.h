// The game's one long-lived object pool: it survives scene loads and pre-warms its listed templates.
#pragma once

#include "data/ObjectPoolBase.h"

namespace Base {

class ObjectPool : public ObjectPoolBase {
public:
    // The live pool; set by the first pool created and never cleared.
    static inline engine::Ref<ObjectPool> Instance;

    // The pre-warm list; authored before the pool is created.
    std::vector<PrefAmount>& PrefAmounts() { return prefAmounts; }

protected:
    void OnCreate() override;
};

}  // namespace Base
