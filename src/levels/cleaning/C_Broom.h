// The loft's broom, slid in at the start; the dirt spots pulse once it is in.
// Press (ready, not done): the take click, the hint arrow hidden, the pulse again.
// Drag: it follows the pointer; the first ray that meets a dirt spot ("Mud"; other hits are passed over)
//   plays the loop and the dust cloud and fades the spot; no spot: loop and dust stop.
// Release: posts its click, loop and dust stop, it flies back inactive; after the last spot it leaves.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/cleaning/LoftTool.h"
#include "levels/dragdrop/Vary.h"

class C_MudCleaning;

class C_Broom : public LoftTool {
public:
    static constexpr ToolRow kRow = Vary(kBaseRow, [](ToolRow& r) {
        r.hitTag = "Mud";
        r.loopSlot = 7;
        r.releaseClick = "broom";
    });
    static constexpr int kSpots = 6;  // spots reset and pulsed
    static constexpr float kPulseSpeed = 0.8f;

    C_Broom() : LoftTool(kRow, {&ac_startGame, &ac_returnX, &ac_returnY}) {}

    std::vector<engine::Ref<C_MudCleaning>> c_mudCleaning;
    std::vector<engine::Ref<engine::Transform>> mh_mud;  // pulsed to draw attention
    engine::Ref<engine::SpriteRenderer> mh_dust;         // the dust cloud
    std::vector<std::shared_ptr<const engine::Sprite>> ms_dustSprite;
    engine::Curve ac_startGame;  // local x of the entry and of the exit
    engine::Curve ac_returnX;    // local x and y of the flight back
    engine::Curve ac_returnY;
    engine::Curve ac_mudScale;  // the pulse scale
    float _time = 0.0f;         // the dust clock

    void StartGame();
    // The sweeping is over: taken from the hand, back and out.
    void DoneGame();

    void OnPointerDrag() override;

protected:
    const char* pulseName() const override { return "IEActivMud"; }
    float pulseSpeed() const override { return kPulseSpeed; }
    void ApplyPulse(float step) override;
    void OnRelease() override { NoDust(); }

private:
    void NoDust();
};
