/*
 * Checks how scenes are loaded, unloaded and searched, and what becomes of their objects. The
 * fixture registers four builders, each making one root with a Probe, whose hooks go to the shared
 * journal under the scene's name. A load asked for between frames takes place at once, but one
 * asked for from a hook waits for the end of the frame. Asynchronous operations need at least one
 * RunFrame to finish, so tests look at their state before and after it.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;

// The first instance to be created takes the slot. The Ref reads as empty once its object is
// destroyed, which lets the next one created take over without any clean-up here.
struct Single : engine::Behaviour {
    inline static engine::Ref<Single> instance;
    void OnCreate() override {
        if (!instance)
            instance = this;
    }
};

class Scenes : public TestWorld {
protected:
    Scenes() {
        // The journal is static and would otherwise carry entries over from earlier tests.
        Journal().clear();
        for (const char* name : {"Start", "Select", "Game", "DessingRoom"}) {
            // The order sets the build index: Start is 0, Select 1, Game 2 and DessingRoom 3. The
            // name is captured as a string because the builder runs later.
            world().scenes().AddToBuildList(name, [n = std::string(name)](engine::Scene& s) {
                // The tag is set after AddComponent returns, yet the journal shows "Game.create"
                // and not "p.create": during a load the hooks run after the builder is done.
                s.CreateObject(n + "-root").AddComponent<Probe>().tagName = n;
            });
        }
    }
    engine::SceneManager& sm() { return world().scenes(); }
    std::vector<std::string> Loaded() {
        std::vector<std::string> out;
        for (int i = 0; i < sm().sceneCount(); ++i) out.push_back(sm().GetSceneAt(i).name());
        return out;
    }
};

TEST_F(Scenes, LoadReplacesAtTheEndOfTheFrameAfterTearingDown) {
    sm().LoadScene(0);  // between frames: at once
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Start"});
    RunFrame();
    Journal().clear();
    // Asks for the load in the middle of the frame. The old scene still gets its late update
    // before it is torn down.
    struct Loader : engine::Behaviour {
        void OnUpdate() override { engine::scenes().LoadScene("Game"); }
    };
    engine::SceneObject* root = engine::SceneObject::Find("Start-root");
    ASSERT_NE(root, nullptr);
    root->AddComponent<Loader>();
    // Leaves just the entries of the frame under test.
    Journal().clear();
    RunFrame();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
    // The old scene's hooks all ran before the new scene was built.
    std::vector<std::string> expected{"Start.update",  "Start.late",  "Start.disable",
                                      "Start.destroy", "Game.create", "Game.enable"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(sm().GetActiveScene().name(), "Game");
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadByName) {
    sm().LoadScene("Game");
    sm().LoadScene("DessingRoom", engine::LoadMode::Additive);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Game", "DessingRoom"}));
    EXPECT_EQ(sm().GetActiveScene().name(), "Game");
    auto op = sm().UnloadSceneAsync("DessingRoom");
    ASSERT_TRUE(op);
    // The request alone unloads nothing; the frame does. Asking again afterwards gives null,
    // because no loaded scene has that name any more.
    EXPECT_FALSE(op->isDone);
    RunFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
    EXPECT_EQ(sm().UnloadSceneAsync("DessingRoom"), nullptr);
}

TEST_F(Scenes, AsyncLoadHoldsAt90PercentUntilActivationIsAllowed) {
    sm().LoadScene("Start");
    auto op = sm().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress, 0.0f);
    // However many frames pass, progress stops at 0.9 and the old scene stays loaded until
    // activation is allowed; the next frame then swaps the scenes.
    RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Start"});
    op->allowSceneActivation = true;
    RunFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Select"});
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndChangesNothing) {
    sm().LoadScene("Start");
    sm().LoadScene("Nowhere");
    sm().LoadScene(17);
    EXPECT_EQ(sm().LoadSceneAsync("Nowhere"), nullptr);
    RunFrame();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Start"});
    // One error for each request: an unknown name, index 17 in a list of four, and the
    // asynchronous load, which also returns null.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 3);
}

TEST_F(Scenes, SurvivorsLiveThroughLoadsAndSingletonsRebindAfterReload) {
    // The slot is static, so it is emptied before the first load.
    Single::instance.reset();
    sm().AddToBuildList("Svc", [](engine::Scene& s) { s.CreateObject("svc").AddComponent<Single>(); });
    sm().LoadScene("Svc");
    engine::Ref<Single> first = Single::instance;
    auto& keeper = engine::CreateObject("keeper");
    engine::Ref<engine::SceneObject> keeperRef = &keeper;
    engine::DontDestroyOnLoad(keeper);
    sm().LoadScene("Svc");  // reload by name
    EXPECT_TRUE(keeperRef);
    // If the old instance were still alive when the new one is created, the new one would leave
    // the slot alone, and the slot would be empty once the old one died.
    EXPECT_FALSE(first);
    ASSERT_TRUE(Single::instance);  // the old one was gone before the new one was created
    EXPECT_EQ(engine::FindObjectsOfType<Single>().size(), 1u);
}

TEST_F(Scenes, ReparentingMovesAnObjectIntoAnotherScene) {
    sm().LoadScene("Game");
    sm().LoadScene("DessingRoom", engine::LoadMode::Additive);
    engine::SceneObject* a = engine::SceneObject::Find("Game-root");
    engine::SceneObject* b = engine::SceneObject::Find("DessingRoom-root");
    ASSERT_TRUE(a && b);
    // Starts out in Game. Taking a parent in the other scene changes its owner, so unloading that
    // scene destroys it although Game stays loaded.
    engine::SceneObject& child = a->CreateChild("moving");
    child.transform().SetParent(&b->transform());
    EXPECT_EQ(&child.scene(), sm().GetSceneByName("DessingRoom"));
    engine::Ref<engine::SceneObject> ref = &child;
    sm().UnloadSceneAsync("DessingRoom");
    RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(Scenes, FindObjectsOfTypeHonoursInactive) {
    sm().LoadScene("Game");
    engine::SceneObject& hidden = engine::CreateObject("hidden");
    hidden.AddComponent<Probe>();
    hidden.SetActive(false);
    // Game-root has one Probe and the hidden object another: 1 without inactive objects, 2 with
    // them. Find by name skips inactive objects as well.
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(engine::SceneObject::Find("hidden"), nullptr);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

struct LoadsFromItsHook : engine::Behaviour {
    int touched = 0;
    void OnEnable() override {
        engine::scenes().LoadScene("Game");
        ++touched;  // the object must still exist here
    }
};

TEST_F(Scenes, ALoadRequestedFromAHookBetweenFramesWaitsForTheFrameEnd) {
    sm().LoadScene("Start");
    engine::SceneObject* root = engine::SceneObject::Find("Start-root");
    ASSERT_NE(root, nullptr);
    // OnEnable runs inside AddComponent. Loading at once would destroy the object while its own
    // hook is still running, so Start has to stay until the frame ends.
    auto& hooked = root->AddComponent<LoadsFromItsHook>();
    EXPECT_EQ(hooked.touched, 1);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Start"});
    RunFrame();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
}

}  // namespace
}  // namespace enginetest
