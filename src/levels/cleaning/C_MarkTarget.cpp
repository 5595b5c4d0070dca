/*
 * Takes a mark from an outline to a fastener that is fully in. Activ shows the outline and lets it
 * be hit, Used puts in a nail (id 0) or a bolt (id 1) and enrols the mark with the matching tool,
 * and ActivBolt opens it to that tool. Repeated UsedBolt calls then shrink mh_bolt, whose x scale
 * serves as the progress; at kInThreshold or below, the mark reports to its tool and Finish closes
 * it.
 */
#include "levels/cleaning/C_MarkTarget.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/C_Arrows.h"
#include "game/C_Particle.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_Screwdriver.h"

namespace {

void ShrinkXY(engine::Transform& t, float by) {
    const engine::Vector3 s = t.localScale();
    t.SetLocalScale({s.x - by, s.y - by, 1.0f});
}

}  // namespace

bool C_MarkTarget::HoldsFastener(const engine::SceneObject& o, int idBolt) {
    if (!o.CompareTag("MarkTarget"))
        return false;
    const auto* mark = o.GetComponent<C_MarkTarget>();
    return mark && mark->_idBolt == idBolt;
}

void C_MarkTarget::Diactiv() {
    mh_arrows->SetActive(false);
    mh_arrows->transform().SetLocalScale({kArrowsRestScale, kArrowsRestScale, 1.0f});
    // The collider is fetched here, so Diactiv has to run before Activ and Used switch it on or
    // off.
    mb_collider = GetComponent<engine::BoxCollider>();
    mb_collider->enabled = false;
    mh_spriteRenderer->SetSprite(nullptr);
    StopBlink();
}

void C_MarkTarget::Activ() {
    mh_bolt->SetLocalScale({kOutlineScale, kOutlineScale, 1.0f});
    mh_bolt->SetLocalRotation(engine::Quaternion::identity());
    mb_collider->enabled = true;
    Show(ms_sprite);
    Reloaded();
}

void C_MarkTarget::Used(std::shared_ptr<const engine::Sprite> spriteUsed, int idBolt) {
    mh_bolt->SetLocalScale({1.0f, 1.0f, 1.0f});
    _usedSprite = std::move(spriteUsed);
    _idBolt = idBolt;
    Show(_usedSprite);
    // Closed until ActivBolt, so a filled mark is not hit again while others are still being
    // filled.
    mb_collider->enabled = false;
    if (idBolt == 0) {
        c_hammer->AddMark(this);
    } else if (idBolt == 1) {
        mh_arrows->transform().SetLocalScale({kArrowsBoltScale, kArrowsBoltScale, 1.0f});
        c_screwdriver->AddMark(this);
    }
    StopBlink();
}

void C_MarkTarget::ActivBolt() {
    mb_collider->enabled = true;
    Show(_usedSprite);
    // The id is kept because DiactivBolt and Finish need it to remove this same arrow.
    arrowId = C_Arrows::mc_this->ActiveArrowTh(engine::Ref<engine::SceneObject>(&sceneObject()), 1.0f, 1.0f);
}

void C_MarkTarget::DiactivBolt() {
    mh_arrows->SetActive(false);
    mb_collider->enabled = false;
    Opaque();
    C_Arrows::mc_this->DeactiveArrow(arrowId);
}

void C_MarkTarget::UsedBolt() {
    if (_idBolt == 0)
        DriveNail();
    else if (_idBolt == 1)
        TurnBolt();
}

void C_MarkTarget::DriveNail() {
    // The size is tested before it shrinks, so the nail counts as in one blow after reaching the
    // threshold. Were the step 0.2 and the threshold 0.5, three blows would give 0.8, 0.6 and 0.4,
    // and the fourth would finish.
    if (mh_bolt->localScale().x > kInThreshold) {
        ShrinkXY(*mh_bolt, kBlowStep);
        return;
    }
    c_hammer->f_DoneWork();
    StopBlink();
    Opaque();
    c_hammer->RemuveMark(this);
    Finish();
}

void C_MarkTarget::TurnBolt() {
    // Progress is scaled by frame time, so this expects a call per frame of turning, where
    // DriveNail takes one fixed step per blow.
    const float dt = engine::time().delta;
    if (mh_bolt->localScale().x > kInThreshold) {
        mh_arrows->SetActive(true);
        mh_bolt->Rotate({0.0f, 0.0f, kTurnDegreesPerSecond * dt});
        ShrinkXY(*mh_bolt, kTurnShrinkPerSecond * dt);
        engine::Transform& arrows = mh_arrows->transform();
        arrows.Rotate({0.0f, 0.0f, kArrowsDegreesPerSecond * dt});
        ShrinkXY(arrows, dt);
        return;
    }
    engine::Log::Info("arrowId:" + std::to_string(arrowId));
    StopBlink();
    Opaque();
    mh_arrows->SetActive(false);
    c_screwdriver->RemuveMark(this);
    Finish();
}

void C_MarkTarget::Finish() {
    mb_collider->enabled = false;
    C_Particle::f_ActivParticle(transform().position(), -0.1f);
    C_Arrows::mc_this->DeactiveArrow(arrowId);
}
