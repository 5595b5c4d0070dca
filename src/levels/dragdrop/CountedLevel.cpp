/*
 * Plays the move sound once, then hands PlaceBoxes a new step each frame; the test follows the
 * placing, so the last step may pass 0 or 1.
 */
#include "levels/dragdrop/CountedLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/C_SaundMananger.h"

namespace dragdrop {

engine::Routine CountedLevel::IESlideBoxes(bool in, float speed) {
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Move));
    float step = in ? 0.0f : 1.0f;
    do {
        step += (in ? speed : -speed) * engine::time().delta;
        PlaceBoxes(step);
        co_await engine::NextFrame{};
    } while (in ? step < 1.0f : step > 0.0f);
}

}  // namespace dragdrop
