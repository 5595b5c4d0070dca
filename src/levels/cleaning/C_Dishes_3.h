// A dirty dish on the kitchen table: it pops in on its start place and is dragged onto the tray, where the
// ghost of the dish blinks on the next free place; landed, it rides away with the tray.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_TableKithenMananger;

class C_Dishes_3 : public PropMover<C_Dishes_3> {
public:
    static constexpr MoverRow kRow = Vary(mover::kDishRow, [](MoverRow& r) {
        r.clickText = "table_kitchen";
        r.homeKeepsWorld = true;
    });

    C_Dishes_3() : PropMover(kRow, kParts) {}

    engine::Ref<C_TableKithenMananger> c_tableKithenMananger;
    engine::Curve ac_scaleStart;  // pop-in scale
    engine::Curve usedX;
    engine::Curve usedY;
    engine::Vector3 _startPos;  // its start place's world position
    int _id = 0;
    std::string _name;                                   // the tray collider's name
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // its own, found when created

    void OnCreate() override;

    // Onto `place` (keeping its world placement), popping in there.
    void StartGame(engine::Ref<engine::SceneObject> place);

protected:
    void ShowMarker() override;
    engine::Vector3 HomePosition() override { return _startPos; }
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_Dishes_3> kParts{.entry = &C_Dishes_3::ac_scaleStart,
                                                   .usedX = &C_Dishes_3::usedX,
                                                   .usedY = &C_Dishes_3::usedY,
                                                   .targetName = &C_Dishes_3::_name};
};
