// The mirror level's rag, slid in once the washing is done with the bar emptied, the hint arrow on it.
// Press (active): the take click, the hint arrow hidden.
// Drag (active): it follows the pointer; a bubble ("Buble") its ray meets plays the loop and loses
//   15 x frame time alpha while above 0.2, then counts, hides and fills the bar to 12.
// Release (active): the loop stops and it flies back still active (no click posted, no arrow). The last
//   bubble sets off a star burst at the rag, stops the loop and sends it back to rest and out.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "game/C_Particle.h"
#include "levels/cleaning/ProcessBar.h"
#include "levels/cleaning/WipingRag.h"

class C_MirrorMananger;

class C_RegMirror : public WipingRag {
public:
    static constexpr ToolRow kRow{
        .hitTag = "Buble",
        .loopSlot = 3,
        .parkAtOrigin = true,
        .doneStars = true,
        .doneZStep = -0.1f,
    };

    C_RegMirror() : WipingRag(kRow, {&ac_startPosX, &ac_returnPosX, &ac_returnPosY}) {}

    engine::Curve ac_startPosX;
    engine::Curve ac_returnPosX;
    engine::Curve ac_returnPosY;

    engine::Ref<C_MirrorMananger> c_mirrorMananger;  // not read
    engine::Ref<C_Particle> c_particle;              // not read: stars go through the static entry
    engine::Ref<ProcessBar> processBar;              // the washing tool's bar
    int _count = 0;                                  // bubbles wiped in this play

protected:
    void Wipe(engine::SceneObject& bubble) override;
    void OnActivGame() override;

private:
    void OnBubbleWiped();
};
