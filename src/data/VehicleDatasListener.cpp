/*
 * Keeps one spawned object in step with the catalogue's selection, subscribing on creation and
 * unsubscribing on destruction.
 */
#include "data/VehicleDatasListener.h"

#include "data/DataManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"

namespace Base {

void VehicleDatasListener::OnCreate() {
    VehicleDatas::OnChanged.Add(engine::Bind(this, &VehicleDatasListener::OnDataChanged));
    // Shows the present selection at once, without waiting for the next change.
    if (!currentGO && DataManager::VehicleDatas)
        OnDataChanged(DataManager::VehicleDatas->current());
}

void VehicleDatasListener::OnDestroy() {
    VehicleDatas::OnChanged.Remove(engine::Bind(this, &VehicleDatasListener::OnDataChanged));
}

void VehicleDatasListener::OnDataChanged(std::shared_ptr<VehicleBase> vehicle) {
    if (!vehicle || vehicle == currentData)
        return;
    engine::Destroy(currentGO);
    // Recorded even when there is no template, so the old object goes and the same vehicle is not
    // processed again.
    currentData = vehicle;
    currentGO = nullptr;
    if (!vehicle->objectTemplate)
        return;
    engine::SceneObject& made = engine::Instantiate(*vehicle->objectTemplate, &transform());
    currentGO = engine::Ref<engine::SceneObject>(&made);
    if (vehicle->isOwner || isOwner) {
        vehicle->SetListener(made, true);
        // Applies the present wheel and paint directly.
        vehicle->SetOptionsChanged(made);
    }
}

}  // namespace Base
