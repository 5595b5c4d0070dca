/*
 * Drives a sprite from an animation state machine. While attached, the component is registered
 * with its World for animation; each Animate call advances the machine and then shows its current
 * frame. Without a controller there is no machine: playback does nothing, and trigger changes or
 * Play only log a warning.
 */
#include "Animator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void Animator::OnAttached() {
    RegisterAnimated(world(), *this);
}

void Animator::OnDetached() {
    UnregisterAnimated(world(), *this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The old machine is dropped first, so a new controller starts afresh and a null one leaves
    // none.
    machine_.reset();
    if (controller_)
        machine_.emplace(controller_);
    ShowFrame();
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!machine_ || !machine_->SetTrigger(trigger)) {
        Log::Warning("Animator: parameter '" + std::string(trigger) + "' does not exist on " + name());
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (!machine_ || !machine_->ResetTrigger(trigger)) {
        Log::Warning("Animator: parameter '" + std::string(trigger) + "' does not exist on " + name());
    }
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return machine_ && machine_->IsTriggerSet(trigger);
}

void Animator::Play(std::string_view state) {
    if (!machine_ || !machine_->Play(state)) {
        Log::Warning("Animator: state '" + std::string(state) + "' could not be found on " + name());
        return;
    }
    // Shows the new state's frame at once instead of waiting for the next Animate.
    ShowFrame();
}

std::string_view Animator::currentState() const {
    if (!machine_ || machine_->Current() == nullptr)
        return {};
    return machine_->Current()->name;
}

void Animator::Animate(float scaledDelta) {
    if (!machine_)
        return;
    machine_->Advance(scaledDelta);
    ShowFrame();
}

void Animator::ShowFrame() {
    if (!machine_)
        return;
    auto frame = machine_->Frame();
    // With no frame to show, the renderer keeps its last sprite.
    if (!frame)
        return;
    // Sets the sprite only when it differs, as most steps may stay on the same frame.
    if (auto* renderer = GetComponent<SpriteRenderer>(); renderer && renderer->sprite() != frame)
        renderer->SetSprite(frame);
}

}  // namespace engine
