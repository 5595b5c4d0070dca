// The main-thread dispatcher: actions from worker threads run on the main thread in order, an
// action enqueued during the step runs in that step, and the dispatcher is made from its
// resource on first use and again after it is destroyed.
#include <gtest/gtest.h>

#include <thread>

#include "Base/MainThreadDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/testing/TestWorld.h"

namespace Base {
namespace {

class MainThreadDispatcherTest : public engine::testing::TestWorld {
protected:
    void SetUp() override {
        engine::Resources::Add(MainThreadDispatcher::kResource,
                               std::make_shared<engine::Template>(
                                   MainThreadDispatcher::kResource, [](engine::SceneObject& root) {
                                       root.AddComponent<MainThreadDispatcher>();
                                   }));
    }
};

TEST_F(MainThreadDispatcherTest, ActionsFromAWorkerRunOnTheMainThreadInOrderNextFrame) {
    ASSERT_TRUE(MainThreadDispatcher::IsExist());
    std::vector<int> ran;
    std::vector<bool> onMain;
    std::thread worker([&] {
        MainThreadDispatcher::Enqueue([&] {
            ran.push_back(1);
            onMain.push_back(engine::IsMainThread());
        });
        MainThreadDispatcher::Enqueue([&] {
            ran.push_back(2);
            onMain.push_back(engine::IsMainThread());
        });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    RunFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

TEST_F(MainThreadDispatcherTest, AnActionEnqueuedDuringTheStepRunsInTheSameStep) {
    std::vector<int> ran;
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back(1);
        MainThreadDispatcher::Enqueue([&] { ran.push_back(2); });
    });
    RunFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadDispatcherTest, IsMadeAgainFromItsResourceAfterItIsDestroyed) {
    ASSERT_TRUE(MainThreadDispatcher::IsExist());
    auto all = engine::FindObjectsOfType<MainThreadDispatcher>();
    ASSERT_EQ(all.size(), 1u);
    engine::Destroy(all.front()->sceneObject());
    RunFrame();
    int ran = 0;
    MainThreadDispatcher::Enqueue([&] { ++ran; });
    RunFrame();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(engine::FindObjectsOfType<MainThreadDispatcher>().size(), 1u);
}

// Nothing is queued for it: a queued empty action would fail inside the step, where it is only logged.
TEST_F(MainThreadDispatcherTest, ANullActionIsIgnored) {
    EXPECT_NO_THROW(MainThreadDispatcher::Enqueue(std::function<void()>{}));
    int ran = 0;
    MainThreadDispatcher::Enqueue([&] { ++ran; });
    RunFrame();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST(MainThreadDispatcherMissing, EnqueueWithoutATemplateRaisesTheMissingDispatcherError) {
    engine::testing::ScopedWorld world;
    engine::testing::LogCapture log;
    EXPECT_FALSE(MainThreadDispatcher::IsExist());
    EXPECT_THROW(MainThreadDispatcher::Enqueue([] {}), std::runtime_error);
}

}  // namespace
}  // namespace Base
