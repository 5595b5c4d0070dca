// A drag-to-place prop played end to end through the real pointer, rays, routines and curves.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::Vector3;

// While dragged, the object follows the pointer. On release it looks for its target straight ahead
// and starts a routine that flies either to the target or back to the position stored at the
// start.
class Mover : public engine::Behaviour {
public:
    std::string targetName = "Slot";
    Vector3 home;
    engine::Curve flightX{{0, 0, 0, 0}, {1, 1, 0, 0}};
    bool placed = false;
    int endFrame = -1;

    void OnStart() override { home = transform().position(); }
    // Dragging holds the item at z -4, in front of the slot at z 0, so the forward ray of length
    // 10 cast on release can reach it. value() throws when there is no world position, so a main
    // camera is required.
    void OnPointerDrag() override { transform().SetPosition(engine::input().PointerWorldAt(-4.0f).value()); }
    void OnPointerUp() override {
        Vector3 o = transform().position();
        auto hit = engine::Raycast(o, transform().forward(), 10.0f);
        if (hit && hit->sceneObject().name() == targetName)
            StartRoutine("IEUsed", IEFly(hit->transform().position()));
        else
            StartRoutine("IEReturn", IEFly(home));
    }
    // Only x is animated; y and z take the target's values on the first step. SetKey flattens the
    // tangents, so x eases in and out.
    engine::Routine IEFly(Vector3 target) {
        Vector3 from = transform().position();
        flightX.SetKey(0, 0.0f, from.x);
        flightX.SetKey(1, 1.0f, target.x);
        float step = 0.0f;
        while (step < 1.0f) {
            // With a delta of 1/64 each frame adds 1/32, which is exact in binary, so step reaches
            // 1 on the 32nd pass. The await follows the move, so the routine ends one frame after
            // arriving.
            step += engine::time().delta * 2.0f;
            transform().SetPosition({flightX.Evaluate(step), target.y, target.z});
            co_await engine::NextFrame{};
        }
        // A flight home also reaches its target, so the second condition keeps placed false for
        // it.
        placed = target == transform().position() && !(target == home);
        endFrame = engine::time().frame;
    }
};

class DragFlight : public engine::testing::TestWorld {
protected:
    DragFlight() : finger(world()) {
        MakeMainCamera();
        auto& slot = Make("Slot");
        slot.transform().SetPosition({3, 2, 0});
        slot.AddComponent<engine::BoxCollider>().size = {2, 2, 1};
        auto& item = Make("item");
        item.transform().SetPosition({-2, -2, 0});
        item.AddComponent<engine::BoxCollider>();
        mover = &item.AddComponent<Mover>();
        // One frame runs before the test touches anything, so that OnStart has stored home before
        // a drag moves the item.
        RunFrame();
    }
    engine::testing::Finger finger;
    Mover* mover = nullptr;
};

TEST_F(DragFlight, DroppedOverItsSlotItFliesThereInHalfASecond) {
    finger.PressAt({-2, -2, 0});
    finger.MoveToWorld({3, 2, 0});
    int releaseFrame = engine::time().frame;
    finger.Release();
    RunUntil([&] { return mover->endFrame >= 0; }, 100);
    EXPECT_TRUE(mover->placed);
    EXPECT_EQ(mover->endFrame - releaseFrame, 32);  // speed 2 at 1/64 s per frame
    EXPECT_EQ(mover->transform().position(), Vector3(3, 2, 0));
}

TEST_F(DragFlight, DroppedElsewhereItReturnsHome) {
    // The slot's box covers x 2 to 4 and y 1 to 3, so a drop at 0, 4 misses it.
    finger.DragWorld({-2, -2, 0}, {0, 4, 0}, 4);
    RunUntil([&] { return mover->endFrame >= 0; }, 100);
    EXPECT_FALSE(mover->placed);
    EXPECT_EQ(mover->transform().position(), Vector3(-2, -2, 0));
}

}  // namespace
}  // namespace enginetest
