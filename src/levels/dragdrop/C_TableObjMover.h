// A desk item of the study table: pops up on a random start place and is dragged onto its own place on
// the desk, where its marker stands.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_TableCabinetMananger;

class C_TableObjMover : public PropMover<C_TableObjMover> {
public:
    static constexpr MoverRow kRow = Vary(mover::kUprightPlaceRow, [](MoverRow& r) {
        r.clickText = "table_cabinet";
        r.pickOnFirstDrag = true;
        r.usedArc = 2.0f;
    });

    C_TableObjMover() : PropMover(kRow, kParts) {}

    engine::Ref<C_TableCabinetMananger> c_tableCabinetMananger;
    engine::Ref<engine::SpriteRenderer> mh_targetSpriteRenderer;  // given ms_sprite at each pick-up
    std::shared_ptr<const engine::Sprite> ms_sprite;
    engine::Curve ac_scaleStart;
    engine::Curve usedX;
    engine::Curve usedY;
    engine::Vector3 _pos;  // where the item flies: its marker's spot at the release
    std::string targetName;
    bool targetActive = false;  // the pick-up has run for this hold

    void StartGame(engine::Ref<engine::SceneObject> parent);

protected:
    bool& PressFlag() override { return targetActive; }
    void OnPickUp() override;
    engine::Vector3 TakeUsedTarget() override;
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_TableObjMover> kParts{.entry = &C_TableObjMover::ac_scaleStart,
                                                        .usedX = &C_TableObjMover::usedX,
                                                        .usedY = &C_TableObjMover::usedY,
                                                        .targetName = &C_TableObjMover::targetName};
};
