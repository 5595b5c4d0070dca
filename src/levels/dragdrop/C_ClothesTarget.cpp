/*
 * Shows a pulsing marker on the hanger and hands out landing points. _indexPos picks the x
 * position and _indexY the row, while _indexObj alternates between two slots holding the hung
 * items and their anchors. ChangePos() records an item and advances the indices, after which
 * GetbackupTf() finds the anchor just used.
 */
#include "levels/dragdrop/C_ClothesTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void C_ClothesTarget::Apply() {
    mh_spriteRenderer->SetColor(_color);
}

void C_ClothesTarget::PlaceMarker() {
    // Both lookups use at(), so a row or position outside the lists throws instead of reading past
    // them.
    mh_target->transform().SetLocalPosition({pos.at(static_cast<std::size_t>(_indexPos)).x,
                                             posTargetY.at(static_cast<std::size_t>(_indexY)), kZ});
}

void C_ClothesTarget::StartGame() {
    _color = engine::Color(1, 1, 1, 1);
    Apply();
    _indexPos = 0;
    mh_target->transform().SetLocalPosition(pos.at(0));
    mh_target->SetActive(false);
    _indexObj = 0;
    _indexY = 0;
}

void C_ClothesTarget::ActivGame(int id) {
    _indexY = id;
    mh_target->SetActive(true);
    PlaceMarker();
    Reloaded();
}

void C_ClothesTarget::DiactiGame() {
    StopRoutine("IEActiv");
    mh_target->SetActive(false);
}

void C_ClothesTarget::Reloaded() {
    StartRoutine("IEActiv", IEActiv());
}

// One pulse: alpha falls to kLow and climbs to kHigh at 1 per second, then Reloaded() starts the
// next under the same name, which DiactiGame() stops.
engine::Routine C_ClothesTarget::IEActiv() {
    while (_color.a > kLow) {
        _color.a -= engine::time().delta;
        Apply();
        co_await engine::NextFrame{};
    }
    while (_color.a < kHigh) {
        _color.a += engine::time().delta;
        Apply();
        co_await engine::NextFrame{};
    }
    Reloaded();
}

engine::Vector3 C_ClothesTarget::ChangePos(engine::Ref<engine::SceneObject> usedObj) {
    const int k = _indexObj;
    mh_used[static_cast<std::size_t>(k)] = usedObj;
    _indexObj = k + 1 == 2 ? 0 : k + 1;
    // Read before the marker moves on, since the item must land where the marker was.
    const engine::Vector3 p = mh_target->transform().position();
    backupTfs[static_cast<std::size_t>(k)]->SetPosition(p);
    if (_indexPos < static_cast<int>(pos.size()) - 1) {
        _indexPos += 1;
        PlaceMarker();
    }
    return p;
}

engine::Ref<engine::Transform> C_ClothesTarget::GetbackupTf() const {
    // The index is already one ahead: 1 means slot 0 was just filled, 0 means slot 1 was.
    return _indexObj != 1 ? backupTfs[1] : backupTfs[0];
}

void C_ClothesTarget::ClearIndex() {
    _indexY = 0;
    _indexPos = 0;
    _indexObj = 0;
}

void C_ClothesTarget::ClearObj() {
    for (const auto& used : mh_used)
        if (used)
            used->transform().SetParent(&mh_parent->transform(), true);
}
