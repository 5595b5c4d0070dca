#pragma once
// The build list and the loaded scenes of a World. A load replacing the scenes, an additive load and an
// unload all apply at the end of the frame (or at once when called between frames); a replacing load tears
// the old scenes down completely (hooks, then freeing) before it builds the new one. Objects marked with
// DontDestroyOnLoad live in the persistent scene, which no load replaces.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class World;

enum class LoadMode { Single, Additive };

// Progress of an asynchronous load or unload. A load's progress holds at 0.9 until allowSceneActivation is
// set; the scene is then activated at the end of a frame and isDone turns true (progress 1).
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void(AsyncOperation&)> completed;  // called once, when done
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // --- Build list -----------------------------------------------------------------------------
    // Appends a scene; its build index is its position. Registered explicitly (never by static initialisers).
    int AddToBuildList(std::string name, SceneBuilder builder);
    void ClearBuildList();
    int buildCount() const { return static_cast<int>(buildList_.size()); }
    // Name at a build index; empty when out of range. Index of a name; -1 when not in the list.
    std::string NameAt(int buildIndex) const;
    int IndexOf(const std::string& name) const;

    // --- Loading --------------------------------------------------------------------------------
    // A scene not in the build list logs an error and nothing happens (async: null operation).
    void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    // Unloads a loaded scene by name at the end of the frame; null (and an error) when it is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    // --- Loaded scenes ----------------------------------------------------------------------------
    // The scene new objects go to; the first loaded scene unless set.
    Scene& GetActiveScene();
    bool SetActiveScene(Scene& scene);
    bool SetActiveScene(const std::string& name);
    bool SetActiveScene(int buildIndex);
    Scene* GetSceneByName(const std::string& name) const;
    // Loaded scenes, persistent scene not counted.
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene& GetSceneAt(int index) const { return *loaded_.at(static_cast<size_t>(index)); }
    Scene& persistentScene() { return *persistent_; }
    // Every scene whose objects are live: the loaded ones in load order, then the persistent one.
    std::vector<Scene*> allScenes() const;

    // Moves a root object (or the root of the given object) into the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);

    // After each scene is built and its creation hooks ran.
    Event<Scene&, LoadMode> sceneLoaded;

    // World internals.
    // Applies the requests that are ready (held async loads stay); true when anything was applied.
    bool ApplyPending();
    void TeardownAll();

private:
    struct Pending {
        int buildIndex;
        LoadMode mode;
        bool unload = false;
        std::string unloadName;
        std::shared_ptr<AsyncOperation> op;
    };
    int Resolve(const std::string& name) const;
    void Request(Pending p);
    void TearDown(Scene& scene);
    void Build(int buildIndex, LoadMode mode);

    World& world_;
    std::vector<std::pair<std::string, SceneBuilder>> buildList_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    bool applying_ = false;
};

}  // namespace engine
