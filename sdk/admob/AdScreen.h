// The full-screen ad as the player sees it: a labelled screen over everything, closing by itself, on a tap,
// or (rewarded kinds) through its reward button. It takes the pointer while it is up: a press on it never
// reaches the game under it, up to and including its release.
#pragma once

#include "admob/Types.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/input/PointerEvent.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Text;
}

namespace admob::detail {

class AdScreen : public engine::Behaviour {
public:
    // Builds the screen in the persistent scene, above every canvas.
    static AdScreen& Open(Format format);

    static constexpr int kSortingOrder = 30000;

protected:
    void OnUpdate() override;

private:
    // The pointer capture: true for every event that belongs to the ad.
    bool TakePointer(const engine::PointerEvent& e);
    bool IsUp() const;
    bool OnRewardButton(engine::Vector2 screen) const;
    void OnTap();
    void OnReward();

    engine::Ref<engine::ui::Text> countdown_;
    engine::Ref<engine::SceneObject> rewardButton_;
    engine::Subscription capture_;
    bool pressed_ = false;        // a press went down on the ad and is not released yet
    bool pressedReward_ = false;  // ... on its reward button
    int shownSeconds_ = -1;
};

}  // namespace admob::detail
