/*
 * Passes work on to the World: routines go to its scheduler and delayed calls to its timers, each
 * registered under this behaviour so that stops and cancels by name stay limited to it. The World
 * is reached through the owning object, so a behaviour must be attached before these calls.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // The flag is stored before the World is told, so code run by the notification already sees
    // the new value; setting the same value again sends nothing.
    enabled_ = enabled;
    world().OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && sceneObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return StartRoutine(std::string(), std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    World& w = world();
    w.CheckMainThread("StartRoutine");
    return w.routines().Start(*this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(const std::string& name) {
    world().routines().StopByName(*this, name);
}
void Behaviour::StopRoutine(const RoutineHandle& handle) {
    // The qualifier is needed because the member overloads hide the free function of the same
    // name.
    engine::StopRoutine(handle);
}
void Behaviour::StopAllRoutines() {
    world().routines().StopAll(*this);
}

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> fn) {
    // A rate of -1 marks a one-shot timer; InvokeRepeating passes its real rate through the same
    // call.
    world().AddTimer(*this, std::move(name), seconds, -1.0f, std::move(fn));
}
void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    world().AddTimer(*this, std::move(name), delay, rate, std::move(fn));
}
void Behaviour::CancelInvoke(const std::string& name) {
    world().CancelTimers(*this, &name);
}
void Behaviour::CancelInvoke() {
    // A null name means every timer of this behaviour, where the overload above passes one to
    // match.
    world().CancelTimers(*this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& name) const {
    return world().HasTimer(*this, &name);
}

}  // namespace engine
