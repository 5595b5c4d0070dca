/*
 * Turns load and unload requests into a queue and applies them in order, tearing scenes down and
 * building new ones. Requests only add to pending_; ApplyPending takes the queue, keeps back async
 * loads that may not activate yet, and runs TearDown and Build for the rest. A plain load also
 * asks the World to apply at once, while an async one just waits. active_ is a bare pointer into
 * loaded_, so whatever erases a scene there must also renew it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Starts with an empty scene so that there is an active one before the first load. The persistent
// scene stays outside loaded_, so lookups by name, the scene count and replacing loads pass it by.
SceneManager::SceneManager(World& world) : world_(world) {
    loaded_.push_back(std::make_unique<Scene>(world_, "Untitled", -1));
    active_ = loaded_.back().get();
    persistent_ = std::make_unique<Scene>(world_, "DontDestroyOnLoad", -1);
}

SceneManager::~SceneManager() = default;

int SceneManager::AddToBuildList(std::string name, SceneBuilder builder) {
    buildList_.emplace_back(std::move(name), std::move(builder));
    return static_cast<int>(buildList_.size()) - 1;
}

void SceneManager::ClearBuildList() {
    buildList_.clear();
}

std::string SceneManager::NameAt(int i) const {
    return i >= 0 && i < buildCount() ? buildList_[static_cast<size_t>(i)].first : std::string();
}

// With duplicate names the lowest index wins, so a later scene of the same name can be loaded by
// index only.
int SceneManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].first == name)
            return static_cast<int>(i);
    return -1;
}

int SceneManager::Resolve(const std::string& name) const {
    int i = IndexOf(name);
    if (i < 0)
        Log::Error("Scene '" + name + "' is not in the build list; nothing loaded");
    return i;
}

// The request is queued before the World is asked to apply it. When it comes from a builder or
// hook while ApplyPending is running, applying_ blocks the nested pass and the request stays
// queued for a later one.
void SceneManager::Request(Pending p) {
    world_.CheckMainThread("LoadScene");
    pending_.push_back(std::move(p));
    world_.ApplyPendingLoadsNow();
}

void SceneManager::LoadScene(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= buildCount()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " is not in the build list; nothing loaded");
        return;
    }
    Request(Pending{buildIndex, mode, false, {}, nullptr});
}

void SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    int i = Resolve(name);
    if (i >= 0)
        Request(Pending{i, mode, false, {}, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= buildCount()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " is not in the build list; nothing loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Async requests never apply inside the call, even between frames: the caller sets its flags first.
    world_.CheckMainThread("LoadSceneAsync");
    pending_.push_back(Pending{buildIndex, mode, false, {}, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
    int i = Resolve(name);
    return i >= 0 ? LoadSceneAsync(i, mode) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    world_.CheckMainThread("UnloadSceneAsync");
    if (!GetSceneByName(name)) {
        Log::Error("Scene '" + name + "' is not loaded; nothing unloaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Keeps the name and not the Scene pointer, because an earlier request in the queue may free
    // the scene first; ApplyPending looks it up again. The index -1 and the mode are not read for
    // an unload.
    pending_.push_back(Pending{-1, LoadMode::Additive, true, name, op});
    return op;
}

// active_ is null once the last loaded scene is torn down, so an empty scene is made on demand and
// a reference can be returned in that state too.
Scene& SceneManager::GetActiveScene() {
    if (!active_) {
        if (loaded_.empty())
            loaded_.push_back(std::make_unique<Scene>(world_, "Untitled", -1));
        active_ = loaded_.front().get();
    }
    return *active_;
}

// Accepts only scenes found in loaded_; the persistent scene gives false and leaves active_ as it
// was.
bool SceneManager::SetActiveScene(Scene& scene) {
    for (auto& s : loaded_) {
        if (s.get() == &scene) {
            active_ = s.get();
            return true;
        }
    }
    return false;
}

bool SceneManager::SetActiveScene(const std::string& name) {
    Scene* s = GetSceneByName(name);
    return s && SetActiveScene(*s);
}

bool SceneManager::SetActiveScene(int buildIndex) {
    for (auto& s : loaded_)
        if (s->buildIndex() == buildIndex)
            return SetActiveScene(*s);
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : loaded_)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::allScenes() const {
    std::vector<Scene*> out;
    for (auto& s : loaded_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

// Works on the whole tree: passing a grandchild moves its root and everything below it.
void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.transform().root().sceneObject();
    if (&root.scene() == persistent_.get())
        return;
    // Ownership rests in this local between the two scenes. A null result means the root is not in
    // its scene's list, and then nothing is changed.
    std::unique_ptr<SceneObject> owned = root.scene_->DetachRoot(root);
    if (!owned)
        return;
    // Repoints the scene pointer of the entire subtree, which detaching and adopting leave alone.
    root.SetScene(*persistent_);
    persistent_->AdoptRoot(std::move(owned));
}

// Does not nest: a call made from a hook, builder or completion during a pass returns false at
// once.
bool SceneManager::ApplyPending() {
    if (applying_ || pending_.empty())
        return false;
    applying_ = true;
    bool applied = false;
    std::vector<Pending> list;
    // Empties pending_ before the loop, so hooks can queue new requests without disturbing the
    // list being walked.
    list.swap(pending_);
    std::vector<Pending> held;
    for (Pending& p : list) {
        if (p.op && !p.unload) {
            // Raises progress to the holding value, but never lowers a value that is already
            // higher.
            if (p.op->progress < 0.9f)
                p.op->progress = 0.9f;
            // A held load does not block those behind it. With A held and B ready, B is applied
            // now; if B's builder requests C, the queue ends as A, C.
            if (!p.op->allowSceneActivation) {
                held.push_back(std::move(p));
                continue;
            }
        }
        applied = true;
        if (p.unload) {
            if (Scene* s = GetSceneByName(p.unloadName))
                TearDown(*s);
        } else {
            if (p.mode == LoadMode::Single) {
                // TearDown erases from loaded_, so the pointers are copied before the loop.
                std::vector<Scene*> old;
                for (auto& s : loaded_) old.push_back(s.get());
                for (Scene* s : old) TearDown(*s);
            }
            Build(p.buildIndex, p.mode);
        }
        // Also reached by an unload whose scene was already gone, so its operation still
        // completes. The fields are set before the callback, which therefore sees a finished
        // operation.
        if (p.op) {
            p.op->progress = 1.0f;
            p.op->isDone = true;
            if (p.op->completed)
                World::Guard("a scene operation's completion", nullptr, [&] { p.op->completed(*p.op); });
        }
    }
    // Requests made meanwhile go after the held ones.
    held.insert(held.end(), std::make_move_iterator(pending_.begin()),
                std::make_move_iterator(pending_.end()));
    pending_ = std::move(held);
    applying_ = false;
    return applied;
}

// The limit of 100 rounds ends the loop even if hooks create new objects each time.
void SceneManager::TearDown(Scene& scene) {
    // Hooks of the whole scene first, then freeing; repeated while hooks leave objects behind in it.
    for (int round = 0; round < 100 && !scene.roots().empty(); ++round) {
        std::vector<Ref<Object>> batch;
        for (auto& r : scene.roots()) {
            World::MarkPending(*r);
            batch.emplace_back(r.get());
        }
        world_.ApplyDestroyBatch(batch);
        world_.ApplyDestroys();
    }
    scene.loaded_ = false;
    // The persistent scene is emptied but kept: it is not in loaded_ and cannot be the active
    // scene.
    if (&scene == persistent_.get())
        return;
    // Must come before the erase, which frees the scene. With A and B loaded and A active, tearing
    // down A clears active_ here and the end of the method picks B.
    if (active_ == &scene)
        active_ = nullptr;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.get() == &scene; });
    if (it != loaded_.end())
        loaded_.erase(it);
    if (!active_ && !loaded_.empty())
        active_ = loaded_.front().get();
}

// The scene joins loaded_, and becomes active if it should, before its builder runs, so code in
// the builder already finds it. An additive load takes over the active role only when there is no
// active scene.
void SceneManager::Build(int buildIndex, LoadMode mode) {
    auto& [name, builder] = buildList_.at(static_cast<size_t>(buildIndex));
    loaded_.push_back(std::make_unique<Scene>(world_, name, buildIndex));
    Scene& scene = *loaded_.back();
    if (mode == LoadMode::Single || !active_)
        active_ = &scene;
    {
        // The inner block closes the build scope before sceneLoaded is raised, so the creation
        // hooks held back by the scope come first. The catch lies inside it: a builder that throws
        // is logged, its partly built scene stays loaded and sceneLoaded is still raised.
        World::BuildScope scope(world_);
        try {
            builder(scene);
        } catch (...) {
            Log::CurrentException("building scene '" + name + "'");
        }
    }
    World::Guard("sceneLoaded", nullptr, [&] { sceneLoaded.Raise(scene, mode); });
}

// Queued requests are dropped without completing their operations. The persistent scene goes last,
// so its objects are still there while the hooks of the other scenes run.
void SceneManager::TeardownAll() {
    pending_.clear();
    std::vector<Scene*> old;
    for (auto& s : loaded_) old.push_back(s.get());
    for (Scene* s : old) TearDown(*s);
    TearDown(*persistent_);
}

}  // namespace engine
