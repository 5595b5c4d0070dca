// The skeleton every drag prop shares: its curves and its target name are members of its own, named once
// in a MoverParts row, and the mover's curve hooks and drop test read them from there.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "levels/dragdrop/DragMover.h"

template <class Self>
struct MoverParts {
    engine::Curve Self::*entry;
    engine::Curve Self::*usedX;
    engine::Curve Self::*usedY;
    engine::Curve Self::*usedZ = nullptr;      // a local used flight's depth, authored whole; null: none
    engine::Curve Self::*usedScale = nullptr;  // its scale likewise
    // The drop test takes a hit bearing this name (never an empty one); null: the prop's own object name.
    std::string Self::*targetName = nullptr;
    engine::Ref<engine::Transform> Self::*homeSlot = nullptr;  // the queue slot SlideTo fills; null: none
};

template <class Self>
class PropMover : public DragMover {
protected:
    PropMover(const MoverRow& row, const MoverParts<Self>& parts) : DragMover(row), parts_(parts) {}

    engine::Curve& EntryCurve() override { return self().*parts_.entry; }
    engine::Curve& UsedXCurve() override { return self().*parts_.usedX; }
    engine::Curve& UsedYCurve() override { return self().*parts_.usedY; }
    engine::Curve* UsedZCurve() override { return parts_.usedZ ? &(self().*parts_.usedZ) : nullptr; }
    engine::Curve* UsedScaleCurve() override {
        return parts_.usedScale ? &(self().*parts_.usedScale) : nullptr;
    }
    engine::Ref<engine::Transform>& HomeSlot() override {
        return parts_.homeSlot ? self().*parts_.homeSlot : DragMover::HomeSlot();
    }
    bool IsTarget(const engine::SceneObject& hit) const override {
        if (!parts_.targetName)
            return hit.name() == sceneObject().name();
        const std::string& name = static_cast<const Self&>(*this).*parts_.targetName;
        return !name.empty() && hit.name() == name;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    MoverParts<Self> parts_;
};
