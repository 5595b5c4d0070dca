// The rag of a wash-and-wipe level: slid in once the washing is done, rubbed over the bubbles it fades
// them one by one, and it leaves when the last one is gone. C_RegWindow and C_RegMirror configure it.
#pragma once

#include "engine/core/SceneObject.h"
#include "levels/cleaning/SlidingTool.h"

class WipingRag : public SlidingTool {
public:
    // Parked and inactive.
    void StartGame();
    void ActivGame();
    // The level is complete: inactive, back to rest and out.
    void DoneWork();

    void OnPointerDrag() override;
    void OnPointerUp() override;

protected:
    using SlidingTool::SlidingTool;

    // One rag frame on the bubble the ray hit.
    virtual void Wipe(engine::SceneObject& bubble) = 0;
    // Before the slide-in of the wiping phase.
    virtual void OnActivGame() {}

    // A return that ends after the last wipe leaves the arrow where it is: put on the rag, it would go with
    // the won task's object.
    bool ArrowAfterReturn() const override { return SlidingTool::ArrowAfterReturn() && _activ; }
    // The last wipe happens during the drag, so the release handler never runs: stop the loop here.
    void BeforeDoneWork() override;
};
