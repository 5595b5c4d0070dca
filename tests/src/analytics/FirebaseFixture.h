// A fresh World with a live FirebaseManager, a behaviour to run its routines on, and a fresh stand-in SDK.
#pragma once

#include <fstream>
#include <functional>

#include "analytics/FirebaseManager.h"
#include "appsflyer/AppsFlyer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "firebase/Analytics.h"
#include "firebase/Host.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"

class RoutineRunner : public engine::Behaviour {};

class FirebaseFixture : public engine::testing::TestWorld {
protected:
    void SetUp() override {
        firebase::sim::Reset();
        firebase::sim::SetHost({});
        appsflyer::sim::Reset();
        Base::FirebaseManager::ResetStatics();
        manager = &Make("FirebaseManager").AddComponent<Base::FirebaseManager>();
        runner = &Make("Runner").AddComponent<RoutineRunner>();
    }
    void TearDown() override { firebase::sim::JoinWorkers(); }

    void Script(const std::function<void(firebase::sim::Settings&)>& change) {
        auto s = firebase::sim::Current();
        change(s);
        firebase::sim::Configure(s);
    }

    // Starts the routine (its first step runs at once) and lets the SDK threads it started answer.
    engine::RoutineHandle Start(engine::Routine routine) {
        auto handle = runner->StartRoutine(std::move(routine));
        firebase::sim::JoinWorkers();
        return handle;
    }

    // Runs frames until the routine ends; returns the frames it took. SDK threads started in a frame answer
    // before the next one, so answers that are not held back never depend on how fast threads run.
    int RunToEnd(const engine::RoutineHandle& handle, int maxFrames = 2000) {
        int frames = 0;
        while (handle.running() && frames < maxFrames) {
            RunFrame();
            firebase::sim::JoinWorkers();
            ++frames;
        }
        EXPECT_FALSE(handle.running()) << "routine still running after " << maxFrames << " frames";
        return frames;
    }

    // The whole start with defaults, as the start-up scene runs it.
    void StartAll(Base::FirebaseManager::RemoteDefaults defaults = {{"k", std::string("v")}}) {
        RunToEnd(Start(Base::FirebaseManager::DoCheckStatus(std::move(defaults), 5.0f)));
        firebase::sim::JoinWorkers();
    }

    Base::FirebaseManager* manager = nullptr;
    RoutineRunner* runner = nullptr;
};
