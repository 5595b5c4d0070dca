/*
 * Steps the blanket through its stages, one per tap, once ActivGame() has armed it. _id indexes
 * both the sprites and the positions, and the last stage hands control back to the manager for the
 * pillows.
 */
#include "levels/dragdrop/C_Blanket.h"

#include "engine/core/SceneObject.h"
#include "game/C_Arrows.h"
#include "game/C_Particle.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_BedMananger.h"

void C_Blanket::Show(int stage) {
    const auto i = static_cast<std::size_t>(stage);
    if (mh_SpriteRenderer && ms_sprite[i])
        mh_SpriteRenderer->SetSprite(ms_sprite[i]);
    transform().SetLocalPosition(_pos[i]);
}

void C_Blanket::StartGame() {
    _id = 0;
    _activ = false;
    Show(0);
}

void C_Blanket::ActivGame() {
    C_Arrows::mc_this->f_ActivArrow(engine::Ref<engine::SceneObject>(sceneObject()), kArrowY, kArrowScale);
    _activ = true;
}

void C_Blanket::OnPointerDown() {
    if (!_activ)
        return;
    _id += 1;
    Show(_id);
    if (_id != kStages - 1) {
        C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Blanket));
        return;
    }
    C_Arrows::mc_this->f_DiectivArrow();
    C_Particle::f_ActivParticle(transform().position(), kStarsZStep);
    c_bedMananger->ActivPillow();
    // Disarming keeps _id at 3; another tap would index past the four-entry arrays.
    _activ = false;
}
