// The rag of a cleaning level: slid in once the washing (or the clearing) is done, rubbed over what it
// wipes (bubbles, dirt spots) it works on each hit, and it leaves when the last one is gone. C_RegWindow,
// C_RegMirror and C_RegKithen configure it.
#pragma once

#include "engine/core/SceneObject.h"
#include "levels/cleaning/SlidingTool.h"

class WipingRag : public SlidingTool {
public:
    // Parked and inactive.
    virtual void StartGame();
    void ActivGame();
    // The level is complete: inactive, back to rest and out.
    void DoneWork();

    void OnPointerDrag() override;
    void OnPointerUp() override;

protected:
    using SlidingTool::SlidingTool;

    // One rag frame on what the ray hit.
    virtual void Wipe(engine::SceneObject& hit) = 0;
    // Before the slide-in of the wiping phase.
    virtual void OnActivGame() {}

    // A return that ends after the last wipe leaves the arrow where it is: put on the rag, it would go with
    // the won task's object.
    bool ArrowAfterReturn() const override { return SlidingTool::ArrowAfterReturn() && _activ; }
    // The last wipe happens during the drag, so the release handler never runs: stop the loop here.
    void BeforeDoneWork() override;
};
