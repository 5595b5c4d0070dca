#pragma once
// A frame animator: named triggers set and reset, a named state played at once, and the state's frames
// shown on the object's sprite renderer as its clock runs in scaled time.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

class Animator : public Behaviour, public Animated {
public:
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // An unknown trigger or state logs a warning and changes nothing.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    void Play(std::string_view state);
    // Empty without a controller.
    std::string_view currentState() const;

    void Animate(float scaledDelta) override;
    bool AnimateNow() const override { return isActiveAndEnabled() && !pendingDestroy(); }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    void ShowFrame();

    std::shared_ptr<const AnimatorController> controller_;
    std::optional<AnimatorMachine> machine_;
};

}  // namespace engine
