#pragma once
// GoogleTest fixture: a fresh World per test with a temporary data folder (removed afterwards), a fixed
// delta of 1/64 s, a log capture, and helpers to run frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/testing/LogCapture.h"

namespace engine::testing {

// A World in a temporary data folder, usable outside the fixture too.
class ScopedWorld {
public:
    explicit ScopedWorld(float fixedDelta = 1.0f / 64.0f, std::uint64_t seed = 12345);
    ~ScopedWorld();
    World& world() { return *world_; }
    const std::filesystem::path& dataPath() const { return dataPath_; }
    // Destroys the World (as the end of a run would) and makes a fresh one over the same data folder.
    World& Restart();

private:
    std::filesystem::path dataPath_;
    float delta_;
    std::uint64_t seed_;
    std::unique_ptr<World> world_;
};

class TestWorld : public ::testing::Test {
protected:
    TestWorld();
    // A World stepping `fixedDelta` seconds a frame (counts that depend on the frame rate).
    explicit TestWorld(float fixedDelta);
    ~TestWorld() override;

    World& world() { return scoped_.world(); }
    const std::filesystem::path& dataPath() const { return scoped_.dataPath(); }
    World& RestartWorld() { return scoped_.Restart(); }

    void RunFrames(int n);
    void RunFrame() { RunFrames(1); }
    // Runs frames until the condition holds (checked before each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // A root object in the active scene.
    SceneObject& Make(const std::string& name) { return CreateObject(name); }
    // An orthographic camera tagged "MainCamera" looking along +z.
    Camera& MakeMainCamera(Vector3 position = {0, 0, -10}, float orthographicSize = 5.0f);

    LogCapture log;

private:
    void Step();
    ScopedWorld scoped_;
};

}  // namespace engine::testing
