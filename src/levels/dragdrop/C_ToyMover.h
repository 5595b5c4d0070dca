// A toy of the sofa task: pops up on its own place on the sofa and is dragged into its box, landing a
// little higher than the toy placed before it.
#pragma once

#include <string>

#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_SofaMananger;

class C_ToyMover : public PropMover<C_ToyMover> {
public:
    static constexpr MoverRow kRow = Vary(mover::kSceneFlightRow, [](MoverRow& r) {
        r.clickText = "sofa";
        r.usedArc = 1.5f;
        r.returnSound = false;  // the release chose between the wrong-item and the return sound
    });

    static constexpr float kArrowY = 1.2f;
    static constexpr float kArrowScale = 2.0f;

    C_ToyMover() : PropMover(kRow, kParts) {}

    engine::Ref<C_SofaMananger> c_sofaMananger;
    engine::Ref<engine::SceneObject> mh_startParent;   // the toy's place on the sofa
    engine::Ref<engine::SceneObject> mh_targetParent;  // its box, where the hint arrow shows while held
    engine::Curve ac_startScale;
    engine::Curve ac_usedX;
    engine::Curve ac_usedY;
    engine::Curve ac_usedZ;  // four keys at least; keys 2 and 3 are the landing depth
    engine::Curve ac_usedScale;
    std::string nameTarget;

    void StartGame();

protected:
    // The hint arrow over the toy's box stands in for a marker.
    void ShowMarker() override;
    void HideMarker() override;
    void OnHit(const engine::RaycastHit& hit) override;
    void OnMiss() override;
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_ToyMover> kParts{.entry = &C_ToyMover::ac_startScale,
                                                   .usedX = &C_ToyMover::ac_usedX,
                                                   .usedY = &C_ToyMover::ac_usedY,
                                                   .usedZ = &C_ToyMover::ac_usedZ,
                                                   .usedScale = &C_ToyMover::ac_usedScale,
                                                   .targetName = &C_ToyMover::nameTarget};
};
