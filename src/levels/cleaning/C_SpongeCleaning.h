// The loft's sponge, slid in once the floor is swept; the cobwebs pulse once it is in.
// Press (ready, not done): the take click, the hint arrow hidden, the pulse again.
// Drag: it follows the pointer; the first ray that meets anything decides: a cobweb ("Spiderweb") plays
//   the loop and shrinks, anything else does nothing, no hit stops the loop.
// Release: posts its click, the loop stops, it flies back inactive; the fifth cobweb wins the task and
//   the sponge leaves.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "levels/cleaning/LoftTool.h"
#include "levels/dragdrop/Vary.h"

class C_Spiderweb;

class C_SpongeCleaning : public LoftTool {
public:
    static constexpr ToolRow kRow = Vary(kBaseRow, [](ToolRow& r) {
        r.hitTag = "Spiderweb";
        r.loopSlot = 6;
        r.releaseClick = "sponge_cleaning";
    });
    static constexpr int kCobwebs = 5;
    static constexpr float kPulseSpeed = 0.8f;

    C_SpongeCleaning() : LoftTool(kRow, {&ac_startGame, &ac_returnX, &ac_returnY}) {}

    std::vector<engine::Ref<C_Spiderweb>> c_spiderweb;
    std::vector<engine::Ref<engine::SceneObject>> mh_spiderweb;  // the cobweb objects
    engine::Curve ac_startGame;                                  // local x of the entry and of the exit
    engine::Curve ac_returnX;                                    // local x and y of the flight back
    engine::Curve ac_returnY;
    engine::Curve ac_scaleSpiderweb;  // the pulse scale

    // Back to its start position, out of play.
    void Reset();
    // The cobwebs shown and reset, the sponge reset.
    void StartGame();
    // The task is won: taken from the hand, back and out.
    void DoneGame();

    void OnPointerDrag() override;

protected:
    const char* pulseName() const override { return "IEActivSpiderWeb"; }
    float pulseSpeed() const override { return kPulseSpeed; }
    void ApplyPulse(float step) override;
    void OnRelease() override;

private:
};
