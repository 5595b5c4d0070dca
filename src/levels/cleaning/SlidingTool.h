// What the cleaning tools share: parked off stage, slid in, following the pointer with a ray cast from
// it, sent back to rest on release, and out at the end of their work. Each tool class supplies its row of
// numbers (ToolRow) and its own work on a hit.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "levels/cleaning/ToolRow.h"

class SlidingTool : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mh_ray;  // ray origin (and where a new bubble goes)
    bool _activ = false;                    // answers the pointer

    const ToolRow& row() const { return row_; }
    // The tool's curves, whatever its class calls them: local x of the slide-in (step 0 is the parked
    // position), and local x and y back to rest (key 0 is rewritten before each use).
    engine::Curve& slideInCurve() { return *curves_.slideIn; }
    engine::Curve& returnXCurve() { return *curves_.returnX; }
    engine::Curve& returnYCurve() { return *curves_.returnY; }

    void OnPointerDown() override;

protected:
    // Each tool class names its three curves its own way and points the tool at them.
    struct Curves {
        engine::Curve* slideIn;
        engine::Curve* returnX;
        engine::Curve* returnY;
    };
    SlidingTool(const ToolRow& row, Curves curves) : row_(row), curves_(curves) {}

    // Local x = ac_startPosX(0); y and z kept, or 0 where the row parks at the origin line.
    void Park();
    // Follows the pointer (at the row's drag depth); false when the frame is ignored as too small a move.
    bool Follow();
    // The tool's ray from mh_ray; the first hit only.
    std::optional<engine::RaycastHit> Cast() const;
    // Follow and, unless the frame is ignored, Cast.
    std::optional<engine::RaycastHit> FollowAndCast();
    void ShowArrow();
    // The release's OnClick with the row's releaseClick; none where the row has none.
    void PostReleaseClick();

    engine::Routine IEActivGame();
    engine::Routine IEReturn();
    engine::Routine IEDoneWork();

    // Whether a return ends with the tool leaving (the row's exit) instead of resting.
    virtual bool ExitsAfterReturn() const { return false; }
    // End of the slide-in, once the tool answers the pointer.
    virtual void OnSlidIn() {}
    // Whether the end of a return puts the hint arrow back on the tool.
    virtual bool ArrowAfterReturn() const { return row_.arrowAfterReturn; }
    // The pointer point last accepted by a drag frame, where small moves are ignored.
    virtual engine::Vector3& LastDragPoint() { return lastDragPoint_; }
    // End of IEReturn, after the arrow.
    virtual void OnReturned() {}
    // First thing of IEDoneWork.
    virtual void BeforeDoneWork() {}
    // End of IEDoneWork.
    virtual void OnDoneWorkEnd() {}

    void RewriteReturnKeys();
    void ApplyReturn(float step);

private:
    void ApplySlide(float step);
    engine::Routine IEExit();

    ToolRow row_;
    Curves curves_;
    engine::Vector3 lastDragPoint_;
};
