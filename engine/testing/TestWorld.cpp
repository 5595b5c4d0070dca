/*
 * Builds a World over a temporary folder and advances it frame by frame. Restart makes every World
 * here, the first included, from the same folder, delta and seed, so files left in the folder
 * carry over. RunFrames and RunUntil both go through Step, which gives held workers their turn
 * before the frame.
 */
#include "engine/testing/TestWorld.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorkerLockstep.h"
#include "engine/input/Input.h"

namespace engine::testing {

namespace {
std::filesystem::path MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "house-test-XXXXXX").string();
    // mkdtemp writes the final name into tmpl itself, so the string must be mutable and outlive
    // the use of `made`.
    char* made = mkdtemp(tmpl.data());
    if (!made)
        throw std::runtime_error("cannot make a temporary folder");
    return made;
}
}  // namespace

ScopedWorld::ScopedWorld(float fixedDelta, std::uint64_t seed)
    : dataPath_(MakeTempDir()), delta_(fixedDelta), seed_(seed) {
    Restart();
}

World& ScopedWorld::Restart() {
    // The old World is gone before the new one opens the same folder.
    world_.reset();
    WorldConfig config;
    config.dataPath = dataPath_;
    config.fixedDelta = delta_;
    config.seed = seed_;
    world_ = std::make_unique<World>(config);
    world_->clock().Freeze(DateTime::FromParts(2024, 1, 1, 12, 0, 0));
    world_->Service<Input>();
    return *world_;
}

ScopedWorld::~ScopedWorld() {
    world_.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataPath_, ec);
}

TestWorld::TestWorld() = default;
TestWorld::TestWorld(float fixedDelta) : scoped_(fixedDelta) {}
TestWorld::~TestWorld() = default;

Camera& TestWorld::MakeMainCamera(Vector3 position, float orthographicSize) {
    SceneObject& o = CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(position);
    Camera& cam = o.AddComponent<Camera>();
    cam.orthographicSize = orthographicSize;
    return cam;
}

void TestWorld::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void TestWorld::Step() {
    // As the headless host does: a World on the run's clock lets its held workers answer between frames.
    if (auto* lockstep = world().FindService<WorkerLockstep>())
        lockstep->RunHeld();
    world().Step();
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        Step();
    }
    // Counts the last frame too: maxFrames 2 gives up to two steps and three checks.
    return condition();
}

}  // namespace engine::testing
