/*
 * Checks that a frame-phase callback lives exactly as long as the Subscription that Add returns
 * for it. Run calls the callbacks of one phase, lower order numbers first, and a handle may be
 * moved, reset during the walk, or outlive the registry. Dropping the returned handle therefore
 * unregisters the callback at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FramePhases.h"

namespace enginetest {
namespace {

using engine::FramePhases;
using engine::Phase;
using engine::Subscription;

TEST(FramePhases, AHandleRemovesItsCallbackWhenDestroyedOrReset) {
    FramePhases phases;
    std::vector<std::string> ran;
    Subscription kept = phases.Add(Phase::Animate, 0, "kept", [&] { ran.push_back("kept"); });
    {
        // Shares phase and order number with "kept", so the two run in the order they were added;
        // the end of this block removes it before the second run.
        Subscription scoped = phases.Add(Phase::Animate, 0, "scoped", [&] { ran.push_back("scoped"); });
        phases.Run(Phase::Animate);
    }
    phases.Run(Phase::Animate);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "scoped", "kept"}));
    kept.Reset();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(phases.Has(Phase::Animate));
}

TEST(FramePhases, AMovedHandleKeepsTheCallbackOnce) {
    FramePhases phases;
    int runs = 0;
    Subscription first = phases.Add(Phase::Render, 0, "r", [&] { ++runs; });
    Subscription second = std::move(first);
    first.Reset();  // moved from: removes nothing
    phases.Run(Phase::Render);
    EXPECT_EQ(runs, 1);
    second = Subscription();  // assigning over it removes the callback
    phases.Run(Phase::Render);
    EXPECT_EQ(runs, 1);
}

TEST(FramePhases, ACallbackDroppingItsOwnHandleFinishesTheWalk) {
    FramePhases phases;
    std::vector<std::string> ran;
    // Declared before the Add call so that the callback can capture it by reference and reset it.
    Subscription self;
    self = phases.Add(Phase::Input, 0, "self", [&] {
        ran.push_back("self");
        // The callback unregisters itself while it is still running, and the walk must go on to
        // "after" in the same run.
        self.Reset();
    });
    Subscription after = phases.Add(Phase::Input, 1, "after", [&] { ran.push_back("after"); });
    phases.Run(Phase::Input);
    phases.Run(Phase::Input);
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "after", "after"}));
}

TEST(FramePhases, AHandleOutlivingItsRegistryIsHarmless) {
    Subscription handle;
    {
        // Held by pointer so that the registry dies at the end of the block while the handle lives
        // on and has to notice.
        auto phases = std::make_unique<FramePhases>();
        handle = phases->Add(Phase::Pointer, 0, "p", [] {});
        EXPECT_TRUE(handle);
    }
    EXPECT_FALSE(handle);
    handle.Reset();  // the registry is gone: nothing to remove, nothing touched
}

}  // namespace
}  // namespace enginetest
