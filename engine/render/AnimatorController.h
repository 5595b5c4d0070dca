#pragma once
// A frame animator's asset: named states (each a run of sprite frames), the triggers that move
// between them, and the state it starts in; and the runtime state machine over it.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

struct AnimatorState {
    std::string name;
    std::vector<std::shared_ptr<const Sprite>> frames;  // none: the renderer keeps its sprite
    float framesPerSecond = 12.0f;
    bool loop = true;
};

// From `from` (empty: from any state) to `to` when `trigger` is set; the trigger is used up.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorState* FindState(std::string_view state) const;
    bool HasTrigger(std::string_view trigger) const;
};

class AnimatorMachine {
public:
    explicit AnimatorMachine(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *controller_; }
    const AnimatorState* Current() const { return current_; }
    float StateTime() const { return time_; }

    // False when the controller has no such trigger or state (nothing changes).
    bool SetTrigger(std::string_view trigger);
    bool ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const { return triggers_.contains(std::string(trigger)); }
    bool Play(std::string_view state);

    // Takes the first transition whose trigger is set, then advances the state's clock.
    void Advance(float delta);
    // The frame to show now, or null.
    std::shared_ptr<const Sprite> Frame() const;

private:
    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* current_ = nullptr;
    std::set<std::string, std::less<>> triggers_;
    float time_ = 0.0f;
};

}  // namespace engine
