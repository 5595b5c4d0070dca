/*
 * Runs a sprite animation state machine over a shared controller. SetTrigger stores a name,
 * Advance uses it up to change state and moves the state's clock, and Frame turns that clock into
 * a sprite. The machine's current state points into the controller, which its shared pointer keeps
 * alive.
 */
#include "AnimatorController.h"

#include <cmath>

namespace engine {

const AnimatorState* AnimatorController::FindState(std::string_view state) const {
    for (const AnimatorState& s : states) {
        if (s.name == state)
            return &s;
    }
    return nullptr;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    for (const AnimatorTransition& t : transitions) {
        if (t.trigger == trigger)
            return true;
    }
    return false;
}

// A null controller becomes an empty one, so the other methods can use controller_ unchecked; with
// no states, current_ stays null.
AnimatorMachine::AnimatorMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(controller ? std::move(controller) : std::make_shared<const AnimatorController>()) {
    current_ = controller_->FindState(controller_->defaultState);
    if (current_ == nullptr && !controller_->states.empty())
        current_ = &controller_->states.front();
}

bool AnimatorMachine::SetTrigger(std::string_view trigger) {
    if (!controller_->HasTrigger(trigger))
        return false;
    triggers_.emplace(trigger);
    return true;
}

bool AnimatorMachine::ResetTrigger(std::string_view trigger) {
    if (!controller_->HasTrigger(trigger))
        return false;
    auto found = triggers_.find(trigger);
    if (found != triggers_.end())
        triggers_.erase(found);
    return true;
}

bool AnimatorMachine::Play(std::string_view state) {
    const AnimatorState* s = controller_->FindState(state);
    if (s == nullptr)
        return false;
    current_ = s;
    time_ = 0.0f;
    return true;
}

void AnimatorMachine::Advance(float delta) {
    for (const AnimatorTransition& t : controller_->transitions) {
        bool fromHere = t.from.empty() || (current_ != nullptr && current_->name == t.from);
        auto set = triggers_.find(t.trigger);
        if (!fromHere || set == triggers_.end())
            continue;
        const AnimatorState* next = controller_->FindState(t.to);
        // A transition to an unknown state is skipped and its trigger stays set.
        if (next == nullptr)
            continue;
        triggers_.erase(set);
        current_ = next;
        time_ = 0.0f;
        // One transition per call; other set triggers wait for later calls.
        break;
    }
    if (delta > 0.0f)
        time_ += delta;
}

std::shared_ptr<const Sprite> AnimatorMachine::Frame() const {
    if (current_ == nullptr || current_->frames.empty())
        return nullptr;
    const auto count = static_cast<long long>(current_->frames.size());
    long long index = static_cast<long long>(std::floor(time_ * current_->framesPerSecond));
    // At 12 frames per second and time 0.5 the index is 6; with 4 frames, looping shows frame 2
    // and not looping holds frame 3.
    index = current_->loop ? index % count : std::min(index, count - 1);
    return current_->frames[static_cast<std::size_t>(std::max(0LL, index))];
}

}  // namespace engine
