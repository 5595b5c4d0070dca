// A fastener mark on a laid step (collider tagged "MarkTarget"): a blinking drop target while a nail or a
// bolt is carried, then the fastener's place, finished by the hammer (nail) or the screwdriver (bolt).
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "levels/cleaning/StairsSlot.h"

class C_Hammer;
class C_Screwdriver;

class C_MarkTarget : public StairsSlot {
public:
    engine::Ref<C_Hammer> c_hammer;
    engine::Ref<C_Screwdriver> c_screwdriver;
    engine::Ref<engine::SceneObject> mh_arrows;  // turning arrows round a bolt while it is turned
    engine::Ref<engine::Transform> mh_bolt;      // the drawn mark or fastener; its scale: how far it is in
    std::shared_ptr<const engine::Sprite> ms_sprite;  // the empty mark's outline
    engine::Ref<engine::BoxCollider> mb_collider;
    std::shared_ptr<const engine::Sprite> _usedSprite;  // the fastener's picture
    int _idBolt = 0;                                    // 0 nail, 1 bolt
    float _usedScale = 0.0f;                            // not read
    int arrowId = 0;                                    // the hint arrow over the mark

    void Activ();
    void Diactiv();
    // Holds the fastener and hands the mark to its tool.
    void Used(std::shared_ptr<const engine::Sprite> spriteUsed, int idBolt);
    // A target of its tool while the tool is taken up, with a hint arrow; and undone.
    void ActivBolt();
    void DiactivBolt();
    // One blow (nail) or one turning frame (bolt); the last one finishes the fastener.
    void UsedBolt();

    // A collider tagged "MarkTarget" whose mark holds a nail (0) or a bolt (1).
    static bool HoldsFastener(const engine::SceneObject& o, int idBolt);

    static constexpr float kInThreshold = 0.7f;  // a fastener whose scale is not above this is in
    static constexpr float kBlowStep = 0.1f;
    static constexpr float kTurnDegreesPerSecond = 240.0f;
    static constexpr float kTurnShrinkPerSecond = 0.6f;
    static constexpr float kArrowsDegreesPerSecond = -360.0f;
    static constexpr float kOutlineScale = 8.0f;
    static constexpr float kArrowsRestScale = 2.0f;
    static constexpr float kArrowsBoltScale = 6.0f;

protected:
    float blinkLow() const override { return 0.4f; }
    float blinkHigh() const override { return 1.0f; }

private:
    void DriveNail();
    void TurnBolt();
    // Collider off, stars, hint arrow away.
    void Finish();
};
