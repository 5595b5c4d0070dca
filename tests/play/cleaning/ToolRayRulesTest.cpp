// How each cleaning tool reads its row of rays, played over a target with an untagged box in front of the
// tool's first ray only: the broom passes over it and sweeps with the next ray; the sponge and the vacuum
// let the first ray decide and clean nothing until the box is gone.
#include <gtest/gtest.h>

#include <functional>

#include "RepairPlayFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_MudCleaning.h"
#include "levels/cleaning/C_Spiderweb.h"
#include "levels/cleaning/C_SpongeCleaning.h"
#include "levels/cleaning/C_TrashFloor.h"
#include "levels/cleaning/C_Vacuum.h"

namespace {

using engine::Vector3;

class ToolRayRules : public RepairPlay {
protected:
    // A thin untagged box across the ray's path, half-way to the target; the tools' rays stand 0.3 apart or
    // more, so no other ray meets it.
    engine::SceneObject& BlockRay(const engine::Transform& ray, float targetZ) {
        engine::SceneObject& box = Make("Blocker");
        const Vector3 at = ray.position();
        box.transform().SetPosition({at.x, at.y, (at.z + targetZ) * 0.5f});
        box.AddComponent<engine::BoxCollider>().size = {0.1f, 0.1f, 0.05f};
        return box;
    }
    // Whether `value` falls over a few held frames.
    bool Falls(const std::function<float()>& value) {
        const float before = value();
        finger.Hold(6);
        return value() < before;
    }
};

TEST_F(ToolRayRules, BroomSweepsWithTheNextRayPastABox) {
    C_Broom& broom = TakeBroom();
    C_MudCleaning& spot = *broom.c_mudCleaning[0];
    const Vector3 at = spot.transform().position();
    MoveTo({at.x, at.y, 0.0f});
    BlockRay(*broom.mh_rays[0], at.z);
    EXPECT_TRUE(Falls([&spot] { return spot._color.a; }));
}

TEST_F(ToolRayRules, SpongeStopsAtABoxBeforeItsFirstRay) {
    StartHouse(RoomId::Loft);
    EnterLoft();
    Sweep();
    C_SpongeCleaning& sponge = *loft->c_spongeCleaning;
    ASSERT_TRUE(RunUntil([&sponge] { return sponge._activ; }, 200));
    C_Spiderweb& web = *sponge.c_spiderweb[0];
    const Vector3 at = web.transform().position();
    finger.PressAt(sponge.transform().position());
    MoveTo({at.x, at.y, 0.0f});
    engine::SceneObject& box = BlockRay(*sponge.mh_rays[0], at.z);
    EXPECT_FALSE(Falls([&web] { return web._scale; }));
    engine::Destroy(&box);
    EXPECT_TRUE(Falls([&web] { return web._scale; }));
}

TEST_F(ToolRayRules, VacuumStopsAtABoxBeforeItsFirstRay) {
    StartHouse(RoomId::Bedroom);
    EnterFloor();
    C_TrashFloor* spot = &LastMudSpot();
    C_Vacuum& vacuum = *floor->c_vacuum;
    const Vector3 at = spot->transform().position();
    TakeVacuum();
    MoveTo({at.x, at.y, 0.0f});
    engine::SceneObject& box = BlockRay(*vacuum.mh_rays[0], at.z);
    EXPECT_FALSE(Falls([spot] { return spot->_color.a; }));
    engine::Destroy(&box);
    EXPECT_TRUE(Falls([spot] { return spot->_color.a; }));
}

}  // namespace
