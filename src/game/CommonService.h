// Fixes the frame rate and the time scale of the gameplay scene and turns the props' click posts into
// paced interstitial requests.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"

class CommonService : public engine::Behaviour {
public:
    float timeScale = 1.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnClickEvent(engine::Component* sender, std::any parameter);

    static constexpr double kMinClickSeconds = 0.5;

private:
    // Local clock time of the last accepted click; none (the earliest time) at first.
    std::optional<engine::DateTime> lastClick;
};
