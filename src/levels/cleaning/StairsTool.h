// What the stairs' hammer and screwdriver share: brought onto their icon, taken up by a press on the tool
// itself (the main camera's ray through the pointer), locking the other tool while in use, and flown back
// to the icon on release; a return that leaves the tool with nothing to finish takes the tool panel out.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/cleaning/C_MarkTarget.h"

class C_StairsMananger;
class C_Particle;

class StairsTool : public engine::Behaviour {
public:
    engine::Ref<C_StairsMananger> c_stairsMananger;
    engine::Ref<C_Particle> c_particle;  // not read
    engine::Ref<engine::SpriteRenderer> mh_usedSpriteRendere;
    std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;  // 0 resting, 1 at work
    engine::Curve ac_returnX;  // local x and y back to the icon; key 0 at every return, key 1 on bringing out
    engine::Curve ac_returnY;
    std::vector<engine::Ref<C_MarkTarget>> l_allMark;  // fasteners still to finish
    engine::Ref<C_MarkTarget> _usedTarget;
    bool _activ = false;            // taken up
    bool _activInstrument = false;  // locked: the other tool is in use

    // Onto the tapped icon (its world x and y); every later return ends there.
    void ActivGame(engine::Ref<engine::Transform> tf);
    void AddMark(engine::Ref<C_MarkTarget> mark);

    static constexpr float kRayLength = 10.0f;
    static constexpr float kReturnSpeed = 2.0f;

protected:
    virtual StairsTool& other() const = 0;
    // Local parking place, off the panel.
    virtual engine::Vector3 parkedAt() const = 0;
    // Right after the take-up, before the marks become targets.
    virtual void OnTakenUp() {}
    // First thing of a return.
    virtual void OnReturnStart() {}

    // Parked, free, nothing to finish, resting picture.
    void ResetTool();
    void ShowPicture(int i);
    // A press on the tool while it rests and the other tool is not in use takes it up.
    void TakeUpOnPress();
    engine::Routine IEReturn();

private:
    void ApplyReturn(float step);
};
