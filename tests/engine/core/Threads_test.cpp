/*
 * Exercises the places where threads meet the engine: posts to the main thread's queue, calls and
 * logging from other threads, background file writes, and workers held for a lockstep run. Work is
 * started on other threads, then joined or waited for, and its effect is checked from the test's
 * own thread. The frame step drains posts and hands changed preferences to the writer, so most
 * tests call RunFrame between cause and check.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/WorkerLockstep.h"
#include "engine/core/World.h"
#include "engine/core/WriteFailureReport.h"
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
                // seen needs no lock, because the posted calls run on the main thread; t is copied
                // since the loop variable is gone by then.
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
    // Four threads with 50 posts each; the order between threads is left open, so only the total
    // is checked.
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(Threads, EngineCallsOffTheMainThreadThrow) {
    auto& o = Make("o");
    bool threw = false;
    std::thread([&] {
        // The exception must be caught inside the thread, as one leaving a std::thread's function
        // ends the process. The join right after makes the plain bool readable.
        try {
            o.SetActive(false);
        } catch (const engine::WrongThreadError&) {
            threw = true;
        }
    }).join();
    EXPECT_TRUE(threw);
    // The refused call must also have changed nothing.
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
    // Taken before the restart, so it is the old World's queue that is posted to afterwards; Post
    // reports the drop by returning false.
    auto queue = engine::mainThreadQueue();
    RestartWorld();
    EXPECT_FALSE(queue->Post([] {}));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// What a frame changes in the store is on disk without a save, a pause or a quit: a kill loses nothing.
TEST_F(Threads, PrefsChangedInAFrameReachTheDiskAtItsEnd) {
    const auto file = dataPath() / "prefs.json";
    RunFrame();
    engine::prefs().WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";

    engine::prefs().SetInt("done_level_dishes", 1);
    RunFrame();
    engine::prefs().WaitForWrites();
    auto doc = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(doc["done_level_dishes"]["value"], 1);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    // Many frames of changes: the newest contents win.
    for (int i = 0; i < 50; ++i) {
        // Values 0 to 49 are handed over one per frame without waiting, so writes may still be
        // pending when newer contents arrive; the file must end at 49.
        engine::prefs().SetInt("StarAmount", i);
        RunFrame();
    }
    engine::prefs().WaitForWrites();
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["StarAmount"]["value"], 49);
}

TEST_F(Threads, AFailedBackgroundWriteIsLoggedAndTheNextSaveWritesTheStore) {
    const auto file = dataPath() / "prefs.json";
    // Occupies the temporary path with a folder until it is removed below.
    std::filesystem::create_directory(file.string() + ".tmp");  // the temporary file cannot be made
    engine::prefs().SetInt("sound", 0);
    RunFrame();
    engine::prefs().WaitForWrites();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    std::filesystem::remove(file.string() + ".tmp");
    // No wait follows: Save has to have written the file by the time it returns.
    engine::prefs().Save();
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["sound"]["value"], 0);
}

// A write made now is never replaced by an older handed-over one that the worker finishes later.
TEST_F(Threads, AWriteMadeNowIsNeverOverwrittenByAnOlderBackgroundWrite) {
    const auto file = dataPath() / "ordered.txt";
    for (int round = 0; round < 20; ++round) {
        // A new writer on the same file each round gives the race between the two writes twenty
        // chances to fall differently.
        engine::BackgroundFileWriter writer(file, std::make_shared<engine::WriteFailureReport>(dataPath()));
        writer.WriteLater("old");
        writer.WriteNow("new");
        // Gives a late "old" the time to land, so the check cannot pass merely by reading too
        // early.
        writer.Wait();
        EXPECT_EQ(ReadFile(file), "new") << "round " << round;
    }
}

// A run on the World's clock: workers wait for the frame boundary, then run one at a time, in order.
TEST_F(Threads, LockstepWorkersRunOneAfterAnotherOnTheirOwnThreadsOnlyWhenReleased) {
    auto& lockstep = engine::WorkerLockstep::Enable(world());
    std::mutex mutex;
    std::vector<std::string> order;
    std::atomic<int> running{0};
    bool overlapped = false;
    auto job = [&](std::string name) {
        return [&, name] {
            // fetch_add returns the count before adding, so anything but 0 means another job was
            // inside at that moment.
            overlapped = overlapped || running.fetch_add(1) != 0;
            EXPECT_FALSE(engine::IsMainThread());
            {
                std::lock_guard lock(mutex);
                order.push_back(name);
            }
            if (name == "a")  // a job's own worker waits behind the ones already held
                engine::WorkerLockstep::Running()->Hold([&] {
                    std::lock_guard lock(mutex);
                    order.push_back("a's");
                });
            running.fetch_sub(1);
        };
    };
    lockstep.Hold(job("a"));
    // Held from a second thread and joined at once, which fixes b's place behind a and ahead of
    // the jobs held next.
    std::thread([&] { lockstep.Hold(job("b")); }).join();
    // A job that throws must be logged and must not keep c from running.
    lockstep.Hold([] { throw std::runtime_error("worker failed"); });
    lockstep.Hold(job("c"));
    RunFrames(3);
    EXPECT_TRUE(order.empty());
    // Five jobs: a, b, the one that throws, c, and the one a held while running, which still
    // belongs to this run. The throwing job records no name, so order gets four entries.
    EXPECT_EQ(lockstep.RunHeld(), 5);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a's"}));
    EXPECT_FALSE(overlapped);
    EXPECT_TRUE(log.Contains("worker failed"));
    EXPECT_EQ(lockstep.held(), 0u);
    EXPECT_EQ(engine::WorkerLockstep::Running(), nullptr);
}

}  // namespace
}  // namespace enginetest
