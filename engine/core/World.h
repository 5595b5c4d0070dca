#pragma once
// Everything of one running game: scenes, time, routines, delayed calls, prefs, resources, the main-thread
// queue, frame phases and per-World services. Game code reaches the current World through the free
// functions of engine/core/Engine.h. One frame (Step) runs in this order:
//   1 Phase::Input  2 Phase::Pointer  3 OnStart then OnUpdate  4 routines, due delayed calls, main-thread
//   queue  5 Phase::Animate  6 OnLateUpdate  7 Phase::Render  8 end-of-frame routines, pending destroys
//   (repeated until none), pending scene loads, time advances.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FramePhases.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;
class SceneObject;
class Scene;
class SceneManager;
class RoutineScheduler;
class Prefs;
class Resources;
class Application;
class Screen;
class Random;
class Clock;
class WriteFailureReport;

// Thrown by engine calls made off the main thread.
class WrongThreadError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct WorldConfig {
    std::filesystem::path dataPath;  // persistent data folder; empty: $XDG_DATA_HOME (or ~/.local/share)/<id>
    std::string identifier = "com.housestudio.house";
    float fixedDelta = 1.0f / 60.0f;  // the step used by Step() without an argument
    std::uint64_t seed = 0;           // 0: seeded from the clock
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World game code talks to (the most recently created one still alive).
    static World& current();
    static World* currentOrNull();

    // Runs one frame with the given unscaled delta (or the configured fixed delta).
    void Step(float unscaledDelta);
    void Step();
    bool inFrame() const { return inFrame_; }

    // Callbacks of the World's teardown, newest first. Begin: before anything is torn down (join worker
    // threads that may still post or log here). End: after every object and service is gone (reset
    // process-wide state that belongs to one run of the game).
    enum class TeardownStage { Begin, End };
    void AddTeardownCallback(std::function<void()> fn, TeardownStage stage = TeardownStage::End) {
        (stage == TeardownStage::Begin ? teardownBegin_ : teardown_).push_back(std::move(fn));
    }

    // Pause/resume notification to every behaviour (OnPause); prefs are saved on pause.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Quit notification (OnQuit) and a prefs save; the host calls it once when the game ends.
    void Shutdown();

    // --- Services of this World -----------------------------------------------------------------
    // One instance of T per World, made on first use (T(World&) when it has that constructor, else T()).
    // Services are destroyed after every scene has been torn down, in reverse order of creation, so
    // objects' OnDisable/OnDestroy hooks may still use them.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    Time& time() { return time_; }
    const WorldConfig& config() const { return config_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    FramePhases& phases() { return phases_; }
    Prefs& prefs();
    Resources& resources() { return *resources_; }
    Application& application() { return *application_; }
    Screen& screen() { return *screen_; }
    Random& random() { return *random_; }
    Clock& clock() { return *clock_; }
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return queue_; }
    const std::filesystem::path& dataPath() const { return config_.dataPath; }
    // Where every writer of the data folder reports a failed write (one error a run, naming the folder).
    WriteFailureReport& writeFailures() { return *writeFailures_; }

    // --- Main thread ---------------------------------------------------------------------------
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Throws WrongThreadError naming `what` when called off the main thread.
    void CheckMainThread(const char* what) const;

    // --- Objects (used by SceneObject, Behaviour and the free functions) -------------------------
    std::int32_t NextInstanceId() { return nextInstanceId_++; }
    void Destroy(Object& object);
    void Destroy(Object& object, float delaySeconds);
    void DestroyImmediateForTeardown(SceneObject& root);
    // While a build scope is open, components get no hooks; when the outermost closes, creation and enable
    // run for everything added in it (scene builds and Instantiate use it).
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope() noexcept(false);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };
    bool building() const { return buildDepth_ > 0; }

    // Delayed calls by name in scaled time (Behaviour::Invoke uses these).
    void AddTimer(Object& owner, std::string name, float delay, float repeat, std::function<void()> fn);
    void CancelTimers(const Object& owner, const std::string* name);
    bool HasTimer(const Object& owner, const std::string* name) const;

    // Runs fn, catching and logging an exception (with `what` as context): one hook, one call.
    template <class F>
    static void Guard(const char* what, const Object* about, F&& fn) {
        ++hookDepth_;
        try {
            fn();
        } catch (...) {
            LogHookException(what, about);
        }
        --hookDepth_;
    }
    // True while a hook or callback runs (loads requested then never apply inside the call).
    static bool inHook() { return hookDepth_ > 0; }
    static void LogHookException(const char* what, const Object* about);
    // Frame number a wait registered now counts from (between frames: the one before the next frame).
    int waitFrame() const;

    // Internal registration of behaviours and components.
    void RegisterComponent(Component& c);
    void OnActivationChanged(SceneObject& root);
    void OnBehaviourEnabledChanged(Behaviour& b);
    void ApplyPendingLoadsNow();

private:
    friend class SceneManager;
    struct Timer {
        Ref<Object> owner;
        const Object* ownerKey;
        std::string name;
        double due;
        double repeat;
        int frame;
        std::function<void()> fn;
        bool done = false;
    };

    void CloseBuildScope();
    void ActivateComponent(Component& c);
    void SavePrefsInBackground();
    void RunStarts();
    void RunUpdates(bool late);
    void RunTimers();
    void ApplyDestroys();
    void ApplyDestroyBatch(std::vector<Ref<Object>>& batch);
    void SweepLists();
    void Teardown();
    void CollectBehaviours(SceneObject& root, std::vector<Ref<Behaviour>>& out);
    static void MarkPending(SceneObject& o);

    WorldConfig config_;
    std::thread::id mainThread_;
    World* previous_ = nullptr;
    Time time_;
    FramePhases phases_;
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    std::int32_t nextInstanceId_ = 1;
    bool inFrame_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
    bool tornDown_ = false;
    int buildDepth_ = 0;
    inline static int hookDepth_ = 0;

    std::vector<Behaviour*> behaviours_;  // creation order; null where removed, swept at frame end
    bool behavioursDirty_ = false;
    std::vector<Ref<Component>> toActivate_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Timer> timers_;
    std::vector<std::function<void()>> teardown_;
    std::vector<std::function<void()>> teardownBegin_;

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::shared_ptr<WriteFailureReport> writeFailures_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Clock> clock_;

    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    std::vector<ServiceSlot> services_;
    std::unordered_map<std::type_index, void*> serviceIndex_;

    friend class Behaviour;
    friend class SceneObject;
};

template <class T>
T& World::Service() {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    if (it != serviceIndex_.end())
        return *static_cast<T*>(it->second);
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, World&>)
        made = std::make_shared<T>(*this);
    else
        made = std::make_shared<T>();
    T* raw = made.get();
    // A constructor may create other services first; register after it returns.
    services_.push_back(ServiceSlot{std::type_index(typeid(T)), std::move(made)});
    serviceIndex_[std::type_index(typeid(T))] = raw;
    return *raw;
}

template <class T>
T* World::FindService() const {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
