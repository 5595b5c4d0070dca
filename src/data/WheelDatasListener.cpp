/*
 * Places a copy of the chosen wheel's template at each wheel position and swaps the set when
 * another wheel arrives. Wheels come from the catalogue event while listening is on, or directly
 * from VehicleBase::SetOptionsChanged.
 */
#include "data/WheelDatasListener.h"

#include "Base/TextOf.h"
#include "data/PartDatas.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace Base {

void WheelDatasListener::isListener(bool value) {
    const auto handler = engine::Bind(this, &WheelDatasListener::OnDataChanged);
    if (_isListener && !value)
        WheelDatas::OnChanged.Remove(handler);
    _isListener = value;
    if (value)
        WheelDatas::OnChanged.Add(handler);
}

void WheelDatasListener::OnDestroy() {
    if (_isListener)
        WheelDatas::OnChanged.Remove(engine::Bind(this, &WheelDatasListener::OnDataChanged));
}

void WheelDatasListener::OnDataChanged(std::shared_ptr<WheelBase> wheel) {
    if (!wheel || wheel == wheelBase)
        return;
    // The old set goes first, so a wheel without a template leaves the positions bare. Four valid
    // positions otherwise give four new objects.
    for (const auto& object : objectList) engine::Destroy(object);
    objectList.clear();
    wheelBase = wheel;
    for (const auto& place : wheelPosList) {
        if (!place || !wheel->objectTemplate)
            continue;
        objectList.emplace_back(&engine::Instantiate(*wheel->objectTemplate, place.get()));
    }
    engine::Log::Info("Wheel OnDataChanged: " + TextOf(wheel->name));
}

}  // namespace Base
