/*
 * Handles the taking up and the flight home of a stairs tool, one of a pair that lock each other.
 * A press that hits the tool sets _activInstrument on the other one, and the lock is lifted when
 * IEReturn has finished its flight. The marks in l_allMark are offered as targets between those
 * two moments, and an empty list at the end of a return closes the panel.
 */
#include "levels/cleaning/StairsTool.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/C_SaundMananger.h"
#include "game/SoundDefine.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/cleaning/PointerReach.h"
#include "levels/dragdrop/CurveRun.h"

namespace {

constexpr int kClickTake = Slot(SoundDefine::TakeItems);
constexpr int kClickReturn = Slot(SoundDefine::ReturnItem);

}  // namespace

void StairsTool::ResetTool() {
    transform().SetLocalPosition(parkedAt());
    _activ = false;
    _activInstrument = false;
    _usedTarget = nullptr;
    l_allMark.clear();
    ShowPicture(0);
}

void StairsTool::ShowPicture(int i) {
    // The checked at() throws on an index outside ms_sprite, so the list needs a picture for
    // whichever index is asked for.
    mh_usedSpriteRendere->SetSprite(ms_sprite.at(static_cast<std::size_t>(i)));
}

void StairsTool::ActivGame(engine::Ref<engine::Transform> tf) {
    const engine::Vector3 at = tf->position();
    transform().SetPosition({at.x, at.y, transform().position().z});
    // The icon's place is set in world space but read back as local, since ApplyReturn moves the
    // tool in local space.
    const engine::Vector3 local = transform().localPosition();
    ac_returnX.SetKey(1, 1.0f, local.x);
    ac_returnY.SetKey(1, 1.0f, local.y);
}

void StairsTool::AddMark(engine::Ref<C_MarkTarget> mark) {
    l_allMark.push_back(mark);
}

void StairsTool::TakeUpOnPress() {
    if (_activ || _activInstrument || !engine::input().pointerDown())
        return;
    const auto hit = PointerRaycast(kRayLength);
    if (!hit || &hit->sceneObject() != &sceneObject())
        return;
    // Taken up again on its way back: the return must not end later and free the other tool.
    StopRoutine("IEReturn");
    // The stop above finds the routine by name, so a return has to be started as "IEReturn".
    C_SaundMananger::f_SaundLevelClick(kClickTake);
    other()._activInstrument = true;
    _activ = true;
    OnTakenUp();
    for (auto& mark : l_allMark) mark->ActivBolt();
}

void StairsTool::ApplyReturn(float step) {
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({ac_returnX.Evaluate(step), ac_returnY.Evaluate(step), z});
}

engine::Routine StairsTool::IEReturn() {
    C_SaundMananger::f_SaundLevelClick(kClickReturn);
    OnReturnStart();
    _activ = false;
    for (auto& mark : l_allMark) mark->DiactivBolt();
    const engine::Vector3 local = transform().localPosition();
    ac_returnX.SetKey(0, 0.0f, local.x);
    ac_returnY.SetKey(0, 0.0f, local.y);
    engine::Routine run = CurveRun(engine::Bind(this, &StairsTool::ApplyReturn), kReturnSpeed);
    co_await run;
    // The other tool stays locked during the whole flight, while this one can be pressed again
    // because _activ is already false.
    other()._activInstrument = false;
    if (l_allMark.empty()) {
        _activ = false;
        C_StairsMananger::instance->DiactivPanel(1);
    }
}
