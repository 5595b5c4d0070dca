// A fresh stand-in SDK per test: empty temporary data folder, a hand-drained main-thread queue, captured log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "firebase/Host.h"
#include "firebase/Sim.h"

// Tests reach the simulated SDK through the host that SetUp installs. Posted work and log lines
// arrive in callbacks that may run on other threads, so both vectors are touched only under
// mutex_. Posted functions wait until the test calls DrainMain.
class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        firebase::sim::Reset();
        // Two random draws in the name keep test processes running side by side out of each
        // other's folder.
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("house-sdk-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        mainThread_ = std::this_thread::get_id();
        // These callbacks capture this, so the host must be replaced before the fixture is
        // destroyed.
        firebase::sim::SetHost({[this](std::function<void()> fn) {
                                    std::lock_guard lock(mutex_);
                                    queue_.push_back(std::move(fn));
                                },
                                dir_,
                                [this](firebase::sim::LogLevel level, std::string_view text) {
                                    std::lock_guard lock(mutex_);
                                    logs_.push_back({level, std::string(text)});
                                }});
    }

    void TearDown() override {
        // The simulator is reset while its host still works, then the capturing callbacks are
        // dropped, and only then is the folder deleted.
        firebase::sim::Reset();
        firebase::sim::SetHost({});
        std::filesystem::remove_all(dir_);
    }

    // Runs what was posted to the main thread so far; returns how many ran.
    int DrainMain() {
        // The batch is swapped out under the lock but run without it, because a function that
        // posts again would deadlock on the non-recursive mutex. With two functions queued, the
        // first of which posts a third, this returns 2 and leaves the third for the next call.
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queue_);
        }
        for (auto& fn : batch) {
            fn();
        }
        return static_cast<int>(batch.size());
    }

    void WriteDataFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // this returns. An existing file is truncated.
        std::ofstream(dir_ / name) << text;
    }

    // A file that cannot be opened gives an empty list, just as an empty file does.
    std::vector<std::string> ReadLines(const std::string& name) {
        std::ifstream in(dir_ / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::pair<firebase::sim::LogLevel, std::string>> Logs() {
        // The copy is made under the lock, so a test can inspect it while more lines arrive.
        std::lock_guard lock(mutex_);
        return logs_;
    }

    std::filesystem::path dir_;
    std::thread::id mainThread_;

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::pair<firebase::sim::LogLevel, std::string>> logs_;
};
