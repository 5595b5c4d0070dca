// An item of the bed task: pops up around the bed and is dragged into the basket or onto its place, where
// it settles along the end keys its scene authored.
#pragma once

#include <string>

#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_BedMananger;

class C_BedObjMuver : public PropMover<C_BedObjMuver> {
public:
    static constexpr MoverRow kRow = Vary(mover::kSceneFlightRow, [](MoverRow& r) {
        r.clickText = "bed_obj";
        r.usedArc = 1.0f;
        r.homeScale = 1.0f;
        r.homeScaleOnReturn = false;
    });

    C_BedObjMuver() : PropMover(kRow, kParts) {}

    engine::Ref<C_BedMananger> c_bedMananger;
    engine::Ref<engine::SceneObject> mh_trashcan;  // the basket, where the hint arrow shows without a marker
    engine::Curve ac_startScale;
    engine::Curve ac_usedX;
    engine::Curve ac_usedY;
    engine::Curve ac_usedZ;
    engine::Curve ac_usedScale;
    std::string nameTarget;
    int _id = 0;

    static constexpr float kArrowY = 2.0f;
    static constexpr float kArrowScale = 2.0f;

    void StartGame();
    void ActivGame();
    // Out of sight and out of the pointer's way until ActivGame pops it in (the pillows).
    void Hide();

protected:
    void ShowMarker() override;
    void HideMarker() override;
    void OnPickUp() override;
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_BedObjMuver> kParts{.entry = &C_BedObjMuver::ac_startScale,
                                                      .usedX = &C_BedObjMuver::ac_usedX,
                                                      .usedY = &C_BedObjMuver::ac_usedY,
                                                      .usedZ = &C_BedObjMuver::ac_usedZ,
                                                      .usedScale = &C_BedObjMuver::ac_usedScale,
                                                      .targetName = &C_BedObjMuver::nameTarget};
};
