#pragma once
// Puts the current wheel of the wheel catalogue on a vehicle: one instance of its template at each wheel
// position, replaced whenever the catalogue's current wheel changes while it listens.
#include <memory>
#include <vector>

#include "data/ItemBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Base {

class WheelDatasListener : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> wheelPosList;
    std::vector<engine::Ref<engine::SceneObject>> objectList;
    std::shared_ptr<WheelBase> wheelBase;

    bool isListener() const { return _isListener; }
    // Each true subscribes once more, as the catalogue's callback list allows.
    void isListener(bool value);
    void OnDataChanged(std::shared_ptr<WheelBase> wheel);

protected:
    void OnDestroy() override;

private:
    bool _isListener = false;
};

}  // namespace Base
