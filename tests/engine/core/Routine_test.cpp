/*
 * Checks when routines step, wait, end and fail, by comparing exact traces. Routines and frame
 * hooks of a Host append "text@frame" entries to one list, so order and timing are tested
 * together. A test starts routines on the fixture's host, runs frames, then compares the trace,
 * often filtered by prefix. The first RunFrame is frame 0, the same number that a start before it
 * records. Within a frame the order is update, resumed routines, late update, then end-of-frame
 * waits.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;
using Strings = std::vector<std::string>;

// A host whose routines write what they do into `trace`.
class Host : public engine::Behaviour {
public:
    Strings trace;
    int frame() const { return engine::time().frame; }
    // Adds the current frame number, so "s0" written before or during the first frame becomes
    // "s0@0".
    void Note(const std::string& s) { trace.push_back(s + "@" + std::to_string(frame())); }

    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { trace.push_back("late@" + std::to_string(frame())); }

    // Steps("s", 2) writes s0, s1 and s-end, with one frame wait after each numbered entry. The
    // name is taken by value so that it lives in the coroutine frame; a reference to the caller's
    // temporary would dangle after the first wait.
    engine::Routine Steps(std::string name, int steps) {
        for (int i = 0; i < steps; ++i) {
            Note(name + std::to_string(i));
            co_await engine::NextFrame{};
        }
        Note(name + "-end");
    }
    engine::Routine Child() {
        Note("child0");
        co_await engine::NextFrame{};
        Note("child1");
    }
    engine::Routine Parent() {
        Note("parent0");
        co_await Child();
        Note("parent1");
    }
    engine::Routine StopsByName() {
        Note("first");
        StopRoutine("IEStop");  // sees itself: it is registered before its first step
        Note("runs-on");
        co_await engine::NextFrame{};
        Note("never");
    }
    engine::Routine Waits(float s, bool real) {
        if (real) {
            engine::RealSeconds w{s};
            co_await w;
        } else {
            engine::Seconds w{s};
            co_await w;
        }
        Note("waited");
    }
    // One wait object is awaited twice, so it has to suspend again the second time instead of
    // counting as already done.
    engine::Routine AtEnd() {
        engine::EndOfFrame eof;
        co_await eof;
        Note("eof1");
        co_await eof;
        Note("eof2");
    }
    bool flag = false;
    engine::Routine WaitsFlag() {
        engine::Until until(flag);
        co_await until;
        Note("until");
        // Built while the flag is still true and awaited after it is cleared, so passing without a
        // wait shows that the condition is read at the await and not at construction.
        engine::While whileSet(flag);
        flag = false;
        co_await whileSet;  // already false: no wait
        Note("while");
    }
    // Waits a frame first so that the exception comes out of a resumed step and not out of
    // StartRoutine itself.
    engine::Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("inside");
    }
    engine::Routine CatchesChild() {
        try {
            co_await Throws();
        } catch (const std::exception& e) {
            Note(std::string("caught ") + e.what());
        }
    }
    engine::Routine WaitsFor(engine::RoutineHandle h) {
        co_await h;
        Note("handle-done");
    }
};

class Routines : public TestWorld {
protected:
    // Initialised after the TestWorld base, so the world already exists when Make is called. The
    // world owns the object and this is just a reference to it.
    Host& host = Make("host").AddComponent<Host>();
    // Keeps entries that start with the prefix: rfind with position 0 can match at the very start
    // and nowhere else.
    Strings Only(const std::string& prefix) {
        Strings out;
        for (auto& s : host.trace)
            if (s.rfind(prefix, 0) == 0)
                out.push_back(s);
        return out;
    }
    // Drops the entries of the two frame hooks so that a test can compare the routine's own steps
    // in order.
    Strings NoFrameHooks() {
        Strings out;
        for (auto& s : host.trace)
            if (s.rfind("update", 0) != 0 && s.rfind("late", 0) != 0)
                out.push_back(s);
        return out;
    }
};

TEST_F(Routines, FirstStepRunsInsideStartThenOncePerFrame) {
    host.StartRoutine("IESteps", host.Steps("s", 2));
    EXPECT_EQ(host.trace, (Strings{"s0@0"}));
    RunFrames(3);
    // s1 is still in frame 0 because the start came before that frame ran. The third frame adds
    // nothing, as the routine ended in frame 1.
    EXPECT_EQ(NoFrameHooks(), (Strings{"s0@0", "s1@0", "s-end@1"}));
}

TEST_F(Routines, StepsComeAfterUpdateAndBeforeLateUpdate) {
    // Uses up frame 0, so the start and the next frame both carry number 1 and the whole order
    // within that frame is visible.
    RunFrame();
    host.trace.clear();
    host.StartRoutine(host.Steps("s", 1));
    RunFrame();
    EXPECT_EQ(host.trace, (Strings{"s0@1", "update@1", "s-end@1", "late@1"}));
}

TEST_F(Routines, NestedChildRunsAtOnceAndParentResumesRightAfterIt) {
    host.StartRoutine(host.Parent());
    EXPECT_EQ(host.trace, (Strings{"parent0@0", "child0@0"}));
    RunFrame();
    // parent1 has the same frame number as child1: the end of a child costs its parent no extra
    // frame.
    EXPECT_EQ(NoFrameHooks(), (Strings{"parent0@0", "child0@0", "child1@0", "parent1@0"}));
}

TEST_F(Routines, StopByNameStopsEveryRoutineOfThatName) {
    host.StartRoutine("IEA", host.Steps("a", 5));
    host.StartRoutine("IEA", host.Steps("b", 5));
    auto other = host.StartRoutine("IEB", host.Steps("c", 2));
    // Both routines named IEA lose their remaining steps, while IEB runs on to c-end in frame 1
    // and its handle then reports that it has ended.
    host.StopRoutine("IEA");
    RunFrames(3);
    EXPECT_EQ(Only("a"), (Strings{"a0@0"}));
    EXPECT_EQ(Only("b"), (Strings{"b0@0"}));
    EXPECT_EQ(Only("c"), (Strings{"c0@0", "c1@0", "c-end@1"}));
    EXPECT_FALSE(other.running());
}

TEST_F(Routines, AFirstStepStoppingItsNameEndsItselfAfterItsStep) {
    host.StartRoutine("IEStop", host.StopsByName());
    RunFrames(2);
    // The stop does not cut the running step short: "runs-on" is still written, and the routine
    // ends at its next wait, before "never".
    EXPECT_EQ(NoFrameHooks(), (Strings{"first@0", "runs-on@0"}));
}

TEST_F(Routines, StopByHandleAndStopAll) {
    auto h = host.StartRoutine(host.Steps("a", 5));
    host.StartRoutine(host.Steps("b", 5));
    engine::StopRoutine(h);
    RunFrame();
    EXPECT_EQ(Only("a"), (Strings{"a0@0"}));
    host.StopAllRoutines();
    RunFrames(2);
    EXPECT_EQ(Only("b"), (Strings{"b0@0", "b1@0"}));
}

TEST_F(Routines, DeactivationEndsThemButDisablingDoesNot) {
    host.StartRoutine(host.Steps("a", 5));
    host.SetEnabled(false);
    RunFrame();
    // A disabled component still gets its routine steps, so a1 appears in frame 0.
    EXPECT_EQ(Only("a"), (Strings{"a0@0", "a1@0"}));
    host.sceneObject().SetActive(false);
    // Reactivating does not bring the ended routine back, so the trace stays as it was before the
    // deactivation.
    host.sceneObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Only("a"), (Strings{"a0@0", "a1@0"}));
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    host.sceneObject().SetActive(false);
    auto h = host.StartRoutine("IESteps", host.Steps("a", 1));
    EXPECT_FALSE(h.running());
    // Steps() was already called to make the argument, so an empty trace also shows that a
    // routine's body does not begin until it is started.
    EXPECT_TRUE(host.trace.empty());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}

TEST_F(Routines, RoutineOfADestroyedComponentEndsOnAnotherHost) {
    // Member routine of `owner` running on `host`: it ends with `owner`.
    Host& owner = Make("owner").AddComponent<Host>();
    host.StartRoutine(owner.Steps("o", 5));
    EXPECT_EQ(owner.trace, (Strings{"o0@0"}));
    engine::Destroy(owner.sceneObject());
    RunFrames(2);  // a step on the freed owner would be caught by the address sanitizer
    EXPECT_EQ(world().routines().count(), 0u);
    EXPECT_TRUE(host.isActiveAndEnabled());
}

TEST_F(Routines, ScaledAndUnscaledWaits) {
    world().time().scale = 0.0f;
    host.StartRoutine(host.Waits(0.5f, false));
    host.StartRoutine(host.Waits(0.5f, true));
    RunFrames(40);
    EXPECT_EQ(Only("waited"), (Strings{"waited@32"}));  // only the real-time wait, exactly 32 steps of 1/64
    world().time().scale = 2.0f;
    // Runs frames 40 to 56. At scale 2 a frame adds 2/64 second, so the 0.5 second wait takes 16
    // steps from frame 40 and ends at 56.
    RunFrames(17);
    EXPECT_EQ(Only("waited"), (Strings{"waited@32", "waited@56"}));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateEachFrame) {
    host.StartRoutine(host.AtEnd());
    RunFrames(2);
    EXPECT_EQ(host.trace, (Strings{"update@0", "late@0", "eof1@0", "update@1", "late@1", "eof2@1"}));
}

TEST_F(Routines, UntilAndWhileDoNotWaitWhenAlreadyAllowed) {
    host.flag = true;
    host.StartRoutine(host.WaitsFlag());
    // No frame has run, so both waits were passed inside StartRoutine.
    EXPECT_EQ(host.trace, (Strings{"until@0", "while@0"}));
}

TEST_F(Routines, UntilChecksOncePerFrame) {
    host.StartRoutine(host.WaitsFlag());
    RunFrames(2);
    EXPECT_TRUE(Only("until").empty());
    // Frames 0 and 1 found the flag false. Set between frames, it is noticed in frame 2.
    host.flag = true;
    RunFrame();
    EXPECT_EQ(Only("until"), (Strings{"until@2"}));
}

TEST_F(Routines, ChildExceptionReachesTheParent) {
    host.StartRoutine(host.CatchesChild());
    RunFrames(2);
    // The child throws when it resumes in frame 0 and the parent handles it there. Since it was
    // caught, nothing is logged as an exception.
    EXPECT_EQ(Only("caught"), (Strings{"caught inside@0"}));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
}

TEST_F(Routines, UncaughtExceptionEndsTheRoutineLoggedOnce) {
    host.StartRoutine("IEThrows", host.Throws());
    // The throw comes in the first of these frames; the other two would show a second log entry if
    // the dead routine were stepped again.
    RunFrames(3);
    EXPECT_EQ(log.Count("inside", engine::LogLevel::Exception), 1);
    EXPECT_EQ(world().routines().count(), 0u);
}

// The first waiter resumes in frame 1, the frame in which f-end is written. The second waits for a
// stopped routine and must not go on as if it had finished.
TEST_F(Routines, AwaitingAHandleWaitsForItsEndButNotForAStop) {
    auto finishing = host.StartRoutine(host.Steps("f", 2));
    host.StartRoutine(host.WaitsFor(finishing));
    auto stopped = host.StartRoutine(host.Steps("s", 5));
    Host& other = Make("other").AddComponent<Host>();
    other.StartRoutine(other.WaitsFor(stopped));
    engine::StopRoutine(stopped);
    RunFrames(4);
    EXPECT_EQ(Only("handle-done"), (Strings{"handle-done@1"}));
    // The update hooks fill this trace, so the loop below really has entries to check.
    EXPECT_TRUE(other.trace.size() > 0);
    for (auto& s : other.trace) EXPECT_EQ(s.find("handle-done"), std::string::npos);
}

TEST_F(Routines, InvokeRunsInScaledTimeAndCancels) {
    int calls = 0;
    host.Invoke("Later", 0.25f, [&] { ++calls; });
    // Adds 100 instead of 1, so the final count of 1 proves both that the first call ran once and
    // that this one was cancelled.
    host.Invoke("Cancelled", 0.25f, [&] { calls += 100; });
    EXPECT_TRUE(host.IsInvoking("Later"));
    host.CancelInvoke("Cancelled");
    // At 1/64 second a frame, 0.25 second is 16 steps. Frames 0 to 15 are still too early, and the
    // call comes in the next one.
    RunFrames(16);
    EXPECT_EQ(calls, 0);
    RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("Later"));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

class Flagged : public engine::Behaviour {
public:
    bool done = false;
    engine::Routine WaitsOnItself() {
        // The condition reads a member through the captured pointer, so it must not be evaluated
        // once this component has been destroyed.
        engine::Until until([this] { return done; });
        co_await until;
    }
};

TEST_F(Routines, AWaitConditionIsNotReadAfterItsObjectDied) {
    Flagged& f = Make("f").AddComponent<Flagged>();
    host.StartRoutine(f.WaitsOnItself());  // runs on another host
    engine::Destroy(f.sceneObject());
    RunFrames(2);  // reading `done` of the freed object would trip the address sanitizer
    EXPECT_EQ(world().routines().count(), 0u);
}

TEST_F(Routines, StopByAnEmptyNameStopsNothing) {
    // Started without a name, so it must not be taken for a match of the empty one.
    host.StartRoutine(host.Steps("a", 3));
    host.StopRoutine(std::string());
    RunFrame();
    EXPECT_EQ(Only("a"), (Strings{"a0@0", "a1@0"}));
}

}  // namespace
}  // namespace enginetest
