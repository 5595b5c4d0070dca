#pragma once
// Shows the vehicle catalogue's current vehicle: an instance of its template under this object, with its
// wheel and paint listeners switched on when the vehicle is owned.
#include <memory>

#include "data/VehicleBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Base {

class VehicleDatasListener : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> currentGO;
    std::shared_ptr<VehicleBase> currentData;
    bool isOwner = false;

    void OnDataChanged(std::shared_ptr<VehicleBase> vehicle);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Base
