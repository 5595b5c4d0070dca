#pragma once
// A component with an enabled flag, lifecycle hooks, routines and delayed calls. Hooks are called by the
// World in creation order; an exception from a hook is caught and logged and ends only that call.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    // Disabling sends OnDisable but does not stop routines.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // --- Hooks --------------------------------------------------------------------------------
    // OnCreate: once, when the object is first active in the hierarchy (after the build that made it).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // OnStart: once, before the first OnUpdate.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}
    // Pointer on this object's collider: down on the nearest collider under the pointer, drag on every
    // later held frame, up on release wherever the pointer is.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    // --- Routines -------------------------------------------------------------------------------
    // Registers the routine and runs its first step inside the call. Refused (logged error, empty handle)
    // when the object is not active in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    // Stops every routine of that name started on this behaviour.
    void StopRoutine(const std::string& name);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // --- Delayed calls (scaled time) ------------------------------------------------------------
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    template <class C>
    void Invoke(std::string name, float seconds, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        Invoke(std::move(name), seconds, [self, method] { (self->*method)(); });
    }
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    bool started() const { return started_; }

private:
    friend class World;
    bool enabled_ = true;
    bool created_ = false;  // OnCreate ran
    bool on_ = false;       // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyHookRan_ = false;
    size_t slot_ = 0;  // index in the World's behaviour list
};

}  // namespace engine
