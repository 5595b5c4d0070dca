// The two ways a cleaning tool reads its row of rays, on a fixture where the first ray meets a cobweb and
// the second a dirt spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"
#include "levels/cleaning/ToolRays.h"

namespace {

class ToolRaysTest : public engine::testing::TestWorld {
protected:
    void SetUp() override {
        Target("Web", "Spiderweb", {-1.0f, 0.0f, 2.0f});
        Target("Mud", "Mud", {1.0f, 0.0f, 2.0f});
        // The rays stand at x -1, 1 and 3 and look along z. The boxes at z 2 are one unit wide,
        // spanning -1.5 to -0.5 and 0.5 to 1.5, so the first two rays meet one box each and the
        // third meets nothing.
        for (float x : {-1.0f, 1.0f, 3.0f}) {
            engine::SceneObject& ray = Make("Ray");
            ray.transform().SetPosition({x, 0.0f, 0.0f});
            rays.push_back(&ray.transform());
        }
    }
    void Target(const char* name, const char* tag, engine::Vector3 at) {
        engine::SceneObject& o = Make(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().size = {1.0f, 1.0f, 0.2f};
    }
    // Joins the name and the ray's index, as in "Mud@1", so one comparison checks both what was
    // hit and which ray hit it.
    static std::string NameOf(const dragdrop::DropResult& r) {
        return r.hit ? r.hit->sceneObject().name() + "@" + std::to_string(r.ray) : "none";
    }
    std::vector<engine::Ref<engine::Transform>> rays;
};

TEST_F(ToolRaysTest, TheFirstRayDecidesOrHitsThatDoNotMatchArePassedOver) {
    const engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    auto mud = [](const engine::SceneObject& o) { return o.CompareTag("Mud"); };
    EXPECT_EQ(NameOf(FirstToolRayHit(rays, forward)), "Web@0") << "whatever the first ray meets decides";
    EXPECT_EQ(NameOf(FirstToolRayOn(rays, forward, mud)), "Mud@1") << "the cobweb is passed over";
    EXPECT_EQ(NameOf(FirstToolRayHit(rays, -forward)), "none");
    // No target has this tag, so both boxes are passed over. The result still has to tell this
    // from a miss: hit is empty, but hitAnything is true because the rays did meet something.
    const dragdrop::DropResult missed = FirstToolRayOn(
        rays, forward, [](const engine::SceneObject& o) { return o.CompareTag("TrashPaper"); });
    EXPECT_FALSE(missed.hit);
    EXPECT_TRUE(missed.hitAnything);
}

}  // namespace
