// Inside the stand-in ads SDK: the per-World timers (unscaled frame time, main thread), the fill spread,
// the ad on screen, and the process-wide setting.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admob/FullScreenAd.h"
#include "admob/Sim.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Subscription.h"

namespace engine {
class World;
}

namespace admob::detail {

class AdScreen;

class Runtime {
public:
    explicit Runtime(engine::World& world);
    ~Runtime();

    // The current World's runtime; throws off the main thread or without a World.
    static Runtime& Get(const char* what);

    // Runs fn after `seconds` of unscaled frame time, from the frame phase after the current one at the
    // earliest.
    void After(float seconds, std::function<void()> fn);
    // Whether the next load of this format fills, by the setting's fill rate.
    bool NextFills(Format format, float fillRate);

    // The ad on screen.
    std::shared_ptr<FullScreenAd> showing;
    std::function<void(const Reward&)> onReward;
    float showLeft = 0.0f;  // seconds until it closes by itself; <= 0 with autoClose off: never
    bool autoClose = false;
    engine::Ref<AdScreen> screen;

    // Closes the ad on screen (rewarding it first when asked and it is a rewarded kind).
    bool Close(bool reward);

    engine::World& world() { return world_; }

private:
    void Tick(float dt);

    struct Timer {
        float left;
        std::function<void()> fn;
    };
    engine::World& world_;
    std::vector<Timer> timers_;
    std::array<float, 5> fillCredit_{};
    engine::Subscription phase_;  // last: removed before the timers go
};

// The process-wide setting and flags (thread-safe).
sim::Settings CurrentSettings();
bool RaiseOnMain();
void AddPendingInit(int delta);

void Record(std::string_view api, std::string args);

}  // namespace admob::detail
