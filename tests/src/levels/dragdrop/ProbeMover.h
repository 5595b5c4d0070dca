// A drag prop with a row of the test's choosing, counting its placements, for the mover pattern tests.
#pragma once

#include <string>
#include <vector>

#include "levels/dragdrop/DragMover.h"

class ProbeMover : public DragMover {
public:
    explicit ProbeMover(const MoverRow& row) : DragMover(row) {}

    engine::Curve entry;
    engine::Curve usedX;
    engine::Curve usedY;
    std::string targetName;
    int placed = 0;
    const engine::Transform* anchor = nullptr;  // a moving end of the used flight
    int misses = 0;
    bool missHitSomething = false;  // at the last miss: some ray met a collider
    std::vector<float> usedSteps;   // the used flight's steps, as its per-frame hook saw them
    bool locked = false;            // refuses every pointer event, as a level-wide lock held elsewhere

    using DragMover::PopIn;
    using DragMover::ResetHome;
    using DragMover::SlideTo;

protected:
    engine::Curve& EntryCurve() override { return entry; }
    engine::Curve& UsedXCurve() override { return usedX; }
    engine::Curve& UsedYCurve() override { return usedY; }
    bool IsTarget(const engine::SceneObject& hit) const override {
        return !targetName.empty() && hit.name() == targetName;
    }
    void OnPlaced() override { ++placed; }
    const engine::Transform* UsedEndAnchor() const override { return anchor; }
    void OnMiss() override {
        ++misses;
        missHitSomething = dropHitAnything();
    }
    void OnUsedStep(float step) override { usedSteps.push_back(step); }
    bool TakePointer(PointerPhase) override { return !locked; }
};

// A fridge-like row: five rays from the item, flights at speed 4, y-slide entry at speed 2.
inline constexpr MoverRow kProbeRow{
    .clickText = "probe",
    .dragZ = -2.0f,
    .rayFrom = MoverRayFrom::Self,
    .rays = 5,
    .usedSpeed = 4.0f,
    .usedArc = 1.0f,
    .entry = MoverEntry::SlideY,
    .entrySpeed = 2.0f,
};
