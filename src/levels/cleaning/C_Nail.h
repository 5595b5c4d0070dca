// The fastener carrier of the stairs: a nail or a bolt, chosen by its icon, carried to a free mark on a step.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/cleaning/C_MarkTarget.h"
#include "levels/cleaning/StairsCarrier.h"

class C_Nail : public StairsCarrier {
public:
    std::vector<engine::Ref<C_MarkTarget>> c_markTarget;  // the six marks
    engine::Ref<engine::Transform> mh_ray;                // centre of the drop rays
    engine::Ref<engine::Transform> mh_nail;               // the drawn fastener
    engine::Ref<engine::SpriteRenderer> mh_SpriteRenderer;
    std::array<std::shared_ptr<const engine::Sprite>, 2> ms_usedSprite;  // carried look: 0 nail, 1 bolt
    std::array<std::shared_ptr<const engine::Sprite>, 2> ms_markSprite;  // the look a filled mark takes
    std::vector<engine::Ref<C_MarkTarget>> l_allMark;                    // marks still empty
    engine::Ref<C_MarkTarget> _usedTarget;
    int _idSprite = 0;  // 0 nail, 1 bolt

    // Parked, inactive, every mark empty and hidden.
    void StartGame();
    // Chosen as a nail (0) or a bolt (1).
    void ActivGame(int idBolt);

protected:
    engine::Transform& drawn() const override { return *mh_nail; }
    engine::Vector3 parkedAt() const override { return {0.0f, -5.0f, 0.0f}; }
    engine::Vector3 rayCentre() const override { return mh_ray->position(); }
    std::string_view targetTag() const override { return "MarkTarget"; }
    void ActivTargets() override;
    void DiactivTargets() override;
    void TakeTarget(engine::SceneObject& target) override;
    int carried() const override { return _idSprite; }
    bool FillTarget(engine::SceneObject& target, int idBolt) override;
    int doneWorkId(int idBolt) const override { return idBolt + 1; }
};
