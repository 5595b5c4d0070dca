// One probe item on the drag stage: a home parent and two home slots below the play area, a drop marker,
// and Finger drags through the real pointer path.
#pragma once

#include "DragFixture.h"
#include "ProbeMover.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class MoverStage : public DragFixture {
protected:
    static constexpr engine::Vector3 kSlotA{0.0f, -3.0f, 0.0f};
    static constexpr engine::Vector3 kSlotB{0.0f, -4.0f, 0.0f};

    engine::SceneObject* home = nullptr;
    engine::Transform* slotA = nullptr;
    engine::Transform* slotB = nullptr;
    C_Target* marker = nullptr;

    void SetUp() override {
        DragFixture::SetUp();
        home = &Make("Home");
        home->transform().SetPosition(kSlotA);
        slotA = &Make("SlotA").transform();
        slotA->SetPosition(kSlotA);
        slotB = &Make("SlotB").transform();
        slotB->SetPosition(kSlotB);
        marker = &Marker({{2.0f, 2.0f, 0.5f}, {-2.0f, 2.0f, 0.5f}});
    }

    // A ready item resting in slot A.
    ProbeMover& MakeItem(const MoverRow& row = kProbeRow, const char* name = "Item") {
        engine::SceneObject& o = Make(name);
        o.AddComponent<engine::BoxCollider>().size = {1.0f, 1.0f, 0.2f};
        ProbeMover& m = o.AddComponent<ProbeMover>(row);
        m.c_target = engine::Ref<C_Target>(marker);
        m.mh_parent = engine::Ref<engine::SceneObject>(home);
        m.targetName = "Goal";
        m.entry = engine::Curve::Linear(0, 0, 1, 1);
        m.usedX = engine::Curve::Linear(0, 0, 1, 1);
        m.usedY = engine::Curve{{0, 0}, {0.5f, 1}, {1, 0}};
        m.ac_returnX = engine::Curve::Linear(0, 0, 1, 1);
        m.ac_returnY = engine::Curve::Linear(0, 0, 1, 1);
        m.ResetHome(*home);
        m.SlideTo(engine::Ref<engine::Transform>(slotA));
        RunUntil([&m] { return m._activ; });
        return m;
    }

    engine::Vector3 At(const ProbeMover& m) const { return m.transform().position(); }

    // Press on the item, drag to `to` over a few frames, let go.
    void Drag(const ProbeMover& m, engine::Vector3 to) {
        engine::testing::Finger finger(world());
        finger.DragWorld(At(m), to, 4);
    }

    // Runs until the item rests: placed, or back and ready.
    void Settle(const ProbeMover& m) {
        RunUntil([&m] { return !m.returning() && (m.placed > 0 || m._activ) && !m.held(); }, 300);
        RunFrames(2);
    }
};
