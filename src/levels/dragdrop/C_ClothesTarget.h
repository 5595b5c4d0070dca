// The cupboard task's hanger marker: blinks at the held clothes item's row on the hanger, hands out the
// hanger's two places and the anchors that carry the hung items, and lets a full hanger's items go.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class C_ClothesTarget : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> mh_target;  // the blinking marker
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    engine::Ref<engine::SceneObject> mh_parent;  // where a full hanger's items are left when it is emptied
    std::array<engine::Ref<engine::SceneObject>, 2> mh_used{};  // the items on the hanger's two places
    std::array<engine::Ref<engine::Transform>, 2> backupTfs{};  // the anchors the hung items land on
    engine::Color _color{1, 1, 1, 1};
    int _indexPos = 0;                  // the marker's place, an index into pos
    int _indexObj = 0;                  // the hanger place the next item takes
    std::vector<engine::Vector3> pos;   // the marker's local places along the hanger (x used)
    std::array<float, 2> posTargetY{};  // local y of hanger rows 0 and 1
    int _indexY = 0;                    // the row of the item now held

    static constexpr float kZ = -0.1f;
    static constexpr float kLow = 0.2f;
    static constexpr float kHigh = 0.6f;

    void StartGame();
    void ActivGame(int id);
    void DiactiGame();
    // The marker's world position now; the next hanger place and its anchor take the item.
    engine::Vector3 ChangePos(engine::Ref<engine::SceneObject> usedObj);
    // The anchor that the last ChangePos filled.
    engine::Ref<engine::Transform> GetbackupTf() const;
    void ClearIndex();
    void ClearObj();
    void Reloaded();

private:
    void PlaceMarker();
    void Apply();
    engine::Routine IEActiv();
};
