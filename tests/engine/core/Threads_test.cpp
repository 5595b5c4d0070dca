#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;

class Threads : public TestWorld {};

TEST_F(Threads, PostsFromOtherThreadsRunOnTheMainThreadAtTheFrameStep) {
    auto queue = engine::mainThreadQueue();
    std::vector<int> seen;
    std::atomic<int> posted{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                queue->Post([&seen, t] {
                    EXPECT_TRUE(engine::IsMainThread());
                    seen.push_back(t);
                });
                ++posted;
            }
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_TRUE(seen.empty());  // nothing runs before the frame drains
    RunFrame();
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(Threads, EngineCallsOffTheMainThreadThrow) {
    auto& o = Make("o");
    bool threw = false;
    std::thread([&] {
        try {
            o.SetActive(false);
        } catch (const engine::WrongThreadError&) {
            threw = true;
        }
    }).join();
    EXPECT_TRUE(threw);
    EXPECT_TRUE(o.activeSelf());
}

TEST_F(Threads, LogIsSafeFromManyThreads) {
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([] {
            for (int i = 0; i < 100; ++i) engine::Log::Info("[Worker] line");
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(log.Count("[Worker] line"), 400);
}

TEST_F(Threads, PostsAfterTheWorldIsGoneAreDropped) {
    auto queue = engine::mainThreadQueue();
    RestartWorld();
    EXPECT_FALSE(queue->Post([] {}));
}

}  // namespace
}  // namespace enginetest
