// What the washing tool and the rag of a wash-and-wipe level share: parked off stage, slid in, following
// the pointer with a ray cast ahead, sent back to rest on release, and out at the end of their work.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/physics/Physics.h"
#include "levels/cleaning/WashRules.h"

class SlidingTool : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mh_ray;  // ray origin (and where a new bubble goes)
    engine::Curve ac_startPosX;             // local x of the slide-in; step 0 is the parked position
    engine::Curve ac_returnPosX;            // local x and y back to rest; key 0 is rewritten before each use
    engine::Curve ac_returnPosY;
    bool _activ = false;  // answers the pointer

    virtual const WashRules& rules() const = 0;

    void OnPointerDown() override;

protected:
    // Local x = ac_startPosX(0); y and z kept, or 0 where the level parks at the origin line.
    void Park();
    // Follows the pointer (own world z kept) and casts the tool's ray; the first hit only.
    std::optional<engine::RaycastHit> FollowAndCast();
    void ShowArrow();

    engine::Routine IEActivGame();
    engine::Routine IEReturn();
    engine::Routine IEDoneWork();

    // Whether the end of a return puts the hint arrow back on the tool.
    virtual bool ArrowAfterReturn() const { return rules().arrowAfterReturn; }
    // End of IEReturn, after the arrow.
    virtual void OnReturned() {}
    // First thing of IEDoneWork.
    virtual void BeforeDoneWork() {}
    // End of IEDoneWork.
    virtual void OnDoneWorkEnd() {}

private:
    void RewriteReturnKeys();
    void ApplySlide(float step);
    void ApplyReturn(float step);
};
