/*
 * Drives the life of objects: Step takes one frame through a fixed order of input, starts,
 * updates, routines, timers, rendering and destruction, while other entry points activate, disable
 * and free behaviours. Changes made by hooks are mostly put off: Destroy marks and queues, build
 * scopes hold activation back, and cancelled timers or freed behaviours leave dead entries until
 * SweepLists. The loops can therefore go by index while hooks add or remove objects. State flags
 * such as created_, on_ and started_ change before their hook runs, so re-entry does not repeat
 * it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/WriteFailureReport.h"

namespace engine {

namespace {
// Worlds nest: the constructor keeps the earlier one in previous_, and the destructor puts it back
// if this one is still current.
World* g_current = nullptr;

std::filesystem::path DefaultDataPath(const std::string& identifier) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With neither usable, the path is relative
    // to the working directory.
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / identifier;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / identifier;
}
}  // namespace

World::World(WorldConfig config) : config_(std::move(config)), mainThread_(std::this_thread::get_id()) {
    if (config_.dataPath.empty())
        config_.dataPath = DefaultDataPath(config_.identifier);
    writeFailures_ = std::make_shared<WriteFailureReport>(config_.dataPath);
    previous_ = g_current;
    // Set before the members below are built, so a constructor among them that asks for current()
    // gets this World.
    g_current = this;
    routines_ = std::make_unique<RoutineScheduler>(*this);
    clock_ = std::make_unique<Clock>();
    // A seed of 0 means one taken from the clock, so clock_ has to exist first.
    random_ = std::make_unique<Random>(config_.seed ? config_.seed : clock_->SeedFromTime());
    screen_ = std::make_unique<Screen>();
    application_ = std::make_unique<Application>(*this);
    resources_ = std::make_unique<Resources>();
    scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
    Teardown();
    if (g_current == this)
        g_current = previous_;
}

void World::Teardown() {
    if (tornDown_)
        return;
    // Set before the callbacks run, so a callback that reaches Teardown again returns at once.
    tornDown_ = true;
    for (auto it = teardownBegin_.rbegin(); it != teardownBegin_.rend(); ++it)
        Guard("a teardown callback", nullptr, *it);
    teardownBegin_.clear();
    // The destructor calls this function, and an exception leaving a destructor would end the
    // program.
    try {
        if (prefs_)
            prefs_->SaveIfChanged();
    } catch (...) {
        Log::CurrentException("saving prefs at shutdown");
    }
    scenes_->TeardownAll();
    // Runs hooks and calls routines_, so it comes before the routines, timers, queue and services
    // go.
    ApplyDestroys();
    routines_->DestroyAll();
    timers_.clear();
    queue_->Close();
    // Services go after every object, newest first.
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) it->instance.reset();
    services_.clear();
    serviceIndex_.clear();
    scenes_.reset();
    resources_.reset();
    // This second list runs once scenes and resources are gone; the teardownBegin_ callbacks ran
    // while everything still existed.
    for (auto it = teardown_.rbegin(); it != teardown_.rend(); ++it)
        Guard("a teardown callback", nullptr, *it);
    teardown_.clear();
}

World& World::current() {
    if (!g_current)
        throw std::logic_error("no engine World exists");
    return *g_current;
}
World* World::currentOrNull() {
    return g_current;
}

void World::CheckMainThread(const char* what) const {
    if (!IsMainThread())
        throw WrongThreadError(std::string(what) + " called off the main thread");
}

// Opens the store on first use. Teardown and SavePrefsInBackground test prefs_ directly, so they
// do not create a store that nothing has asked for.
Prefs& World::prefs() {
    if (!prefs_)
        prefs_ = std::make_unique<Prefs>(config_.dataPath / "prefs.json", writeFailures_);
    return *prefs_;
}

// --- Hooks ---------------------------------------------------------------------------------------

void World::LogHookException(const char* what, const Object* about) {
    std::string context = std::string("in ") + what;
    if (about)
        context += " of '" + about->name() + "' (" + TypeName(typeid(*about)) + ")";
    Log::CurrentException(context);
}

// Every component gets OnAttached at once, but only a Behaviour joins the update list. Inside a
// build scope its activation waits, so its creation hook does not see a half-built tree.
void World::RegisterComponent(Component& c) {
    try {
        c.OnAttached();
    } catch (...) {
        LogHookException("OnAttached", &c);
    }
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b)
        return;
    // The slot is its index in behaviours_, which lets ApplyDestroyBatch clear the entry without a
    // search.
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    if (buildDepth_ > 0) {
        c.deferred_ = true;
        toActivate_.emplace_back(&c);
    } else {
        ActivateComponent(c);
    }
}

// Brings a behaviour as far as its state allows: OnCreate once, the first time its object is
// active in the hierarchy, then OnEnable if it is also enabled. An inactive one is left for
// OnActivationChanged to pick up later.
void World::ActivateComponent(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b || !c.alive())
        return;
    // OnCreate may end up freeing the behaviour; the Ref then turns null and b must not be touched
    // again.
    Ref<Behaviour> keep(b);
    if (!b->sceneObject().activeInHierarchy())
        return;
    if (!b->created_) {
        b->created_ = true;
        Guard("OnCreate", b, [&] { b->OnCreate(); });
        if (!keep)
            return;
    }
    // Tested again because OnCreate may have disabled the behaviour, deactivated its object or
    // already caused OnEnable to run.
    if (b->enabled_ && !b->on_ && b->sceneObject().activeInHierarchy()) {
        b->on_ = true;
        Guard("OnEnable", b, [&] { b->OnEnable(); });
    }
}

World::BuildScope::BuildScope(World& w) : world_(w) {
    ++world_.buildDepth_;
}
World::BuildScope::~BuildScope() noexcept(false) {
    // Only the outermost scope activates: with two nested, closing the inner takes the depth from
    // 2 to 1 and does nothing. Hooks run from here, hence a destructor that is allowed to throw.
    if (--world_.buildDepth_ == 0)
        world_.CloseBuildScope();
}

void World::CloseBuildScope() {
    // Hooks may open and close scopes of their own; take the list first.
    std::vector<Ref<Component>> list;
    list.swap(toActivate_);
    // All flags are cleared before the first hook runs. Otherwise a hook that enables or activates
    // a later entry would be ignored by the deferred_ checks.
    for (auto& r : list)
        if (Component* c = r.get())
            c->deferred_ = false;
    for (auto& r : list)
        if (Component* c = r.get())
            ActivateComponent(*c);
}

// Lists an object's own behaviours before those of its children, so parents get their hooks first.
// Refs are used because a hook may free entries further down the list.
void World::CollectBehaviours(SceneObject& root, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : root.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            out.emplace_back(b);
    for (auto& child : root.children()) CollectBehaviours(*child, out);
}

void World::OnActivationChanged(SceneObject& root) {
    std::vector<Ref<Behaviour>> list;
    CollectBehaviours(root, list);
    for (auto& r : list) {
        Behaviour* b = r.get();
        if (!b || b->deferred_)
            continue;
        // Read afresh for each entry, since an earlier hook may have switched part of the tree
        // back.
        if (b->sceneObject().activeInHierarchy()) {
            ActivateComponent(*b);
        } else {
            // Deactivation ends the routines even of a behaviour that is not enabled, and does so
            // before OnDisable.
            routines_->StopAll(*b);
            if (b->on_) {
                b->on_ = false;
                Guard("OnDisable", b, [&] { b->OnDisable(); });
            }
        }
    }
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    CheckMainThread("SetEnabled");
    // Before creation only enabled_ matters, and ActivateComponent reads it then; a deferred one
    // is handled when the build scope closes. Unlike deactivation, this path does not stop
    // routines.
    if (!b.created_ || b.deferred_)
        return;
    if (b.enabled_ && !b.on_ && b.sceneObject().activeInHierarchy()) {
        b.on_ = true;
        Guard("OnEnable", &b, [&] { b.OnEnable(); });
    } else if (!b.enabled_ && b.on_) {
        b.on_ = false;
        Guard("OnDisable", &b, [&] { b.OnDisable(); });
    }
}

// Tells every created behaviour on an active object, disabled ones included. There is no test for
// a change, so a repeated call runs the hooks again.
void World::SetPaused(bool paused) {
    CheckMainThread("SetPaused");
    paused_ = paused;
    // By index with the size read each time: a hook may add behaviours, which can move the
    // vector's storage.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->created_ && b->sceneObject().activeInHierarchy())
            Guard("OnPause", b, [&] { b->OnPause(paused); });
    }
    if (paused) {
        try {
            prefs().Save();
        } catch (...) {
            Log::CurrentException("saving prefs on pause");
        }
    }
}

// Runs the quit hooks and saves, once. It frees nothing; that is left to Teardown.
void World::Shutdown() {
    CheckMainThread("Shutdown");
    if (shutDown_)
        return;
    shutDown_ = true;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->created_ && b->sceneObject().activeInHierarchy())
            Guard("OnQuit", b, [&] { b->OnQuit(); });
    }
    try {
        prefs().Save();
    } catch (...) {
        Log::CurrentException("saving prefs on quit");
    }
}

// --- Frame ---------------------------------------------------------------------------------------

void World::Step() {
    Step(config_.fixedDelta);
}

void World::Step(float unscaledDelta) {
    CheckMainThread("World::Step");
    if (inFrame_)
        throw std::logic_error("World::Step called from inside a frame");
    // Also read by waitFrame and ApplyPendingLoadsNow, which act differently inside a frame.
    inFrame_ = true;
    time_.unscaledDelta = unscaledDelta;
    time_.delta = unscaledDelta * time_.scale;

    phases_.Run(Phase::Input);    // 1
    phases_.Run(Phase::Pointer);  // 2
    // Starts come before updates, so a behaviour switched on during the input phases is updated in
    // this same frame.
    RunStarts();                  // 3
    RunUpdates(false);
    routines_->ResumeFrameWaiters();  // 4
    RunTimers();
    queue_->Drain();
    phases_.Run(Phase::Animate);           // 5
    RunUpdates(true);                      // 6
    phases_.Run(Phase::Render);            // 7
    routines_->ResumeEndOfFrameWaiters();  // 8
    // Objects are freed only after rendering and the routines, so the earlier phases can still use
    // those marked in this frame. Each applied load is followed by another round, as it may queue
    // more destroys.
    ApplyDestroys();
    while (scenes_->ApplyPending()) ApplyDestroys();
    SweepLists();
    routines_->Sweep();
    SavePrefsInBackground();

    // Time advances last, so the whole frame sees its starting time. With a step of 0.02 and a
    // scale of 0.5, time grows by 0.01 and unscaled time by 0.02.
    time_.timeExact += time_.delta;
    time_.unscaledTimeExact += time_.unscaledDelta;
    time_.time = static_cast<float>(time_.timeExact);
    time_.unscaledTime = static_cast<float>(time_.unscaledTimeExact);
    ++time_.frame;
    inFrame_ = false;
}

// What this frame changed in the store survives a kill or a crash; the write itself runs on a worker thread.
void World::SavePrefsInBackground() {
    if (!prefs_)
        return;
    try {
        prefs_->SaveInBackground();
    } catch (...) {
        Log::CurrentException("saving prefs at the end of a frame");
    }
}

void World::RunStarts() {
    // Behaviours added by an OnStart land at the end of the list and are started in this same
    // pass.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->on_ || b->started_ || b->pendingDestroy())
            continue;
        b->started_ = true;
        Guard("OnStart", b, [b] { b->OnStart(); });
    }
}

void World::RunUpdates(bool late) {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        // A behaviour created during updates has not started yet, so both its first OnUpdate and
        // its first OnLateUpdate wait for the next frame.
        if (!b || !b->on_ || !b->started_ || b->pendingDestroy())
            continue;
        if (late)
            Guard("OnLateUpdate", b, [b] { b->OnLateUpdate(); });
        else
            Guard("OnUpdate", b, [b] { b->OnUpdate(); });
    }
}

// The frame that a wait begun now must outlast. In frame 5 it gives 5, so a timer runs in frame 6
// at the earliest; between frames 5 and 6 the counter is already 6, so it again gives 5 and the
// timer may run in frame 6.
int World::waitFrame() const {
    return inFrame_ ? time_.frame : time_.frame - 1;
}

void World::AddTimer(Object& owner, std::string name, float delay, float repeat, std::function<void()> fn) {
    CheckMainThread("Invoke");
    // Due in scaled time, counted from the start of the frame. A delay of 0.25 set at 1.0 is due
    // at 1.25 and runs in the first later frame that starts at or after that.
    timers_.push_back(Timer{Ref<Object>(&owner), &owner, std::move(name), time_.timeExact + delay, repeat,
                            waitFrame(), std::move(fn)});
}

void World::CancelTimers(const Object& owner, const std::string* name) {
    for (Timer& t : timers_)
        if (t.ownerKey == &owner && t.owner && (!name || t.name == *name))
            t.done = true;
}

bool World::HasTimer(const Object& owner, const std::string* name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return !t.done && t.ownerKey == &owner && t.owner && (!name || t.name == *name);
    });
}

void World::RunTimers() {
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].done)
            continue;
        if (!timers_[i].owner) {
            timers_[i].done = true;
            continue;
        }
        // Even a zero delay waits for a later frame, so a call that schedules itself again cannot
        // loop within one frame.
        if (time_.frame <= timers_[i].frame || time_.timeExact < timers_[i].due)
            continue;
        auto* c = dynamic_cast<Component*>(timers_[i].owner.get());
        if (c && c->pendingDestroy())
            continue;
        std::function<void()> fn = timers_[i].fn;  // the vector may grow while it runs
        // Settled before the call, so the callback can cancel its own repeat and a one-shot no
        // longer counts in HasTimer. The next time builds on the due time, not on now: due at 1.0
        // with a repeat of 0.5 and run at 1.2, it is next due at 1.5. A timer runs at most once a
        // frame.
        if (timers_[i].repeat > 0.0)
            timers_[i].due += timers_[i].repeat;
        else
            timers_[i].done = true;
        const Object* about = timers_[i].owner.get();
        Guard("a delayed call", about, fn);
    }
}

// --- Destroy -------------------------------------------------------------------------------------

void World::MarkPending(SceneObject& o) {
    o.pendingDestroy_ = true;
    for (auto& c : o.children()) MarkPending(*c);
}

// Only marks and queues; hooks and freeing wait for ApplyDestroys, so the caller may go on using
// the object until then.
void World::Destroy(Object& object) {
    CheckMainThread("Destroy");
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
        if (so->pendingDestroy_)
            return;
        MarkPending(*so);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c) && c->sceneObject().transform_ == c) {
            Log::Error("Destroy: a Transform cannot be destroyed; destroy its object ('" + c->name() + "')");
            return;
        }
        if (c->pendingDestroy_)
            return;
        c->pendingDestroy_ = true;
    } else {
        Log::Error("Destroy: not a scene object or component");
        return;
    }
    pendingDestroy_.emplace_back(&object);
}

void World::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds <= 0.0f)
        return Destroy(object);
    CheckMainThread("Destroy");
    Ref<Object> target(&object);
    // An ordinary one-shot timer owned by the target, so it follows scaled time, and CancelTimers
    // without a name cancels it too.
    timers_.push_back(
        Timer{target, &object, "Destroy", time_.timeExact + delaySeconds, -1.0, waitFrame(), [this, target] {
                  if (Object* o = target.get())
                      Destroy(*o);
              }});
}

void World::ApplyDestroys() {
    int rounds = 0;
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch;
        // Hooks may call Destroy and so add to pendingDestroy_; those objects form the next round.
        batch.swap(pendingDestroy_);
        ApplyDestroyBatch(batch);
        if (++rounds > 1000) {
            Log::Error("Destroy: objects keep destroying others in their hooks; stopped after 1000 rounds");
            pendingDestroy_.clear();
        }
    }
}

namespace {
// Collects a subtree, parents first, as raw pointers that are valid only until the tree is freed.
struct Freeing {
    static void Collect(SceneObject& o, std::vector<Component*>& comps, std::vector<SceneObject*>& objs) {
        objs.push_back(&o);
        for (auto& c : o.components()) comps.push_back(c.get());
        for (auto& ch : o.children()) Collect(*ch, comps, objs);
    }
};
}  // namespace

// Runs the hooks of the whole batch before freeing anything, so an OnDestroy can still reach other
// objects that go with it.
void World::ApplyDestroyBatch(std::vector<Ref<Object>>& batch) {
    // Phase 1: disable and destroy hooks of the whole batch; Refs to the objects still work.
    for (auto& r : batch) {
        Object* o = r.get();
        if (!o)
            continue;
        std::vector<Ref<Behaviour>> list;
        if (auto* so = dynamic_cast<SceneObject*>(o))
            CollectBehaviours(*so, list);
        else if (auto* b = dynamic_cast<Behaviour*>(o))
            list.emplace_back(b);
        for (auto& br : list) {
            Behaviour* b = br.get();
            if (!b)
                continue;
            if (b->on_) {
                b->on_ = false;
                Guard("OnDisable", b, [b] { b->OnDisable(); });
            }
            // OnDestroy pairs with OnCreate, so a behaviour that was never active gets neither.
            // The flag covers one listed twice, as when a child and then its parent are destroyed
            // in the same frame.
            if (b->created_ && !b->destroyHookRan_) {
                b->destroyHookRan_ = true;
                Guard("OnDestroy", b, [b] { b->OnDestroy(); });
            }
        }
    }
    // Phase 2: mark dead, end routines and delayed calls, free.
    for (auto& r : batch) {
        Object* o = r.get();
        // An earlier entry may have freed this one, such as a component queued after its own
        // object.
        if (!o)
            continue;
        std::vector<Component*> comps;
        std::vector<SceneObject*> objs;
        auto* so = dynamic_cast<SceneObject*>(o);
        if (so)
            Freeing::Collect(*so, comps, objs);
        else
            comps.push_back(static_cast<Component*>(o));
        for (Component* c : comps) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                routines_->StopAll(*b);
                // Cleared rather than erased, so the slots of the others stay right until
                // SweepLists renumbers them.
                if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b)
                    behaviours_[b->slot_] = nullptr;
                behavioursDirty_ = true;
            }
        }
        for (Component* c : comps) {
            try {
                c->OnDetached();
            } catch (...) {
                LogHookException("OnDetached", c);
            }
            c->MarkDead();
        }
        for (SceneObject* x : objs) x->MarkDead();
        if (so) {
            std::unique_ptr<SceneObject> owned =
                so->parent_ ? so->parent_->Detach(*so) : so->scene_->DetachRoot(*so);
            // The object is detached but still owned here, so the sweep runs before its memory
            // goes.
            routines_->Sweep();
            owned.reset();
        } else {
            auto* c = static_cast<Component*>(o);
            std::unique_ptr<Component> owned = c->sceneObject().RemoveComponent(*c);
            routines_->Sweep();
            owned.reset();
        }
    }
}

// Skips the queue and frees the tree before returning. Anything its hooks destroy still goes to
// pendingDestroy_ for ApplyDestroys.
void World::DestroyImmediateForTeardown(SceneObject& root) {
    std::vector<Ref<Object>> batch;
    batch.emplace_back(&root);
    MarkPending(root);
    ApplyDestroyBatch(batch);
}

void World::SweepLists() {
    if (behavioursDirty_) {
        // Closes the gaps and renumbers: in a list of A, null, B, the slot of B goes from 2 to 1.
        // It must not run while a loop is going through behaviours_ or timers_, as entries would
        // shift under its index.
        std::erase(behaviours_, nullptr);
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
        behavioursDirty_ = false;
    }
    std::erase_if(timers_, [](const Timer& t) { return t.done || !t.owner; });
}

void World::ApplyPendingLoadsNow() {
    // Between frames a load applies at once, but never under a running hook or routine, whose object the
    // load could free while it runs: then it waits for the end of the next frame.
    if (inFrame_ || inHook() || routines_->running() || buildDepth_ > 0)
        return;
    while (scenes_->ApplyPending()) ApplyDestroys();
    // Outside a frame nothing else would drop the freed entries until the next Step.
    SweepLists();
}

}  // namespace engine
