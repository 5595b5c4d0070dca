// The floor level's vacuum, slid in at the start.
// Press: nothing of its own (no click, no pulse).
// Drag (while active): the loop plays and the nozzle animates as it follows the pointer; the first ray
//   that meets anything decides: a dirt spot ("Mud") fades, a scrap ("TrashPaper") is pulled to that ray.
// Release: loop and animation stop and it flies back, inactive meanwhile; once the floor is clean it then
//   waits 1 s and leaves the way it came.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/cleaning/RayRowTool.h"

class C_Vacuum : public RayRowTool {
public:
    static constexpr ToolRow kRow{
        .pressClick = {},
        .loopSlot = 5,
        .slideInSpeed = 1.2f,
        .arrowAfterSlideIn = false,
        .returnClick = {},
        .inactiveWhileReturning = true,
        .exitWait = 1.0f,
    };

    C_Vacuum() : RayRowTool(kRow, {&ac_startGame, &ac_returnX, &ac_returnY}) {}

    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;         // the animated overlay
    std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;  // its frames
    engine::Curve ac_startGame;                                    // local x of the entry and of the exit
    engine::Curve ac_returnX;                                      // local x and y of the flight back
    engine::Curve ac_returnY;
    float _time = 0.0f;  // the animation clock

    // Reset and slide in.
    void StartGame();
    // The level is won.
    void DoneGame() { _done = true; }

    void OnPointerDrag() override;
    void OnPointerUp() override;
};
