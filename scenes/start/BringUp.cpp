#include "scenes/start/BringUp.h"

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "scenes/data_hub/DataHub.h"

namespace scenes {

namespace {

class StartStandIn : public engine::Behaviour {
protected:
    void OnStart() override { engine::scenes().LoadScene(kFirstBuildIndex); }
};

}  // namespace

void BringUpDataHub() {
    // Calling this again is harmless: a live hub is kept and no second load starts.
    if (Base::DataManager::HasInstance())
        return;
    Base::DataManager& hub = AddDataHub(engine::CreateObject("DataManager"));
    hub.StartRoutine(Base::DataManager::DOLoad());
}

void BuildStartStandIn(engine::Scene& scene) {
    scene.CreateObject("Start").AddComponent<StartStandIn>();
}

}  // namespace scenes
