#pragma once
// The data hub as the start-up scene holds it: the four template catalogues (registered as data assets
// under "Data/") and the hub's scene values (build number, first-run record, catalogues).
#include <cstdint>

namespace engine {
class Resources;
class SceneObject;
}  // namespace engine

namespace Base {
class DataManager;
}

namespace scenes {

inline constexpr const char* kStageDatasPath = "Data/StageDatas";
inline constexpr const char* kVehicleDatasPath = "Data/VehicleDatas";
inline constexpr const char* kWheelDatasPath = "Data/WheelDatas";
inline constexpr const char* kPaintDatasPath = "Data/PaintDatas";
// The build number the hub writes into the profile.
inline constexpr std::int32_t kBundleVersion = 1;

void RegisterDataHub(engine::Resources& resources);
// Adds the hub to a start-up scene object (the catalogues must be registered).
Base::DataManager& AddDataHub(engine::SceneObject& object);

}  // namespace scenes
