/*
 * Plays the move sound, then runs PlaceBoxes forward for the way in or backward for the way out,
 * returning when the slide has ended.
 */
#include "levels/dragdrop/CountedLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/CurveRun.h"

namespace dragdrop {

engine::Routine CountedLevel::IESlideBoxes(bool in, float speed) {
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Move));
    const engine::Delegate<void(float)> place = engine::Bind(this, &CountedLevel::PlaceBoxes);
    engine::Routine run = in ? CurveRun(place, speed) : CurveRunBack(place, speed);
    co_await run;
}

}  // namespace dragdrop
