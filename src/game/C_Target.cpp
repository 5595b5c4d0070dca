/*
 * Shows a marker, pulses its alpha and steps it through the positions in pos. StartGame resets
 * colour and index and hides the marker, ActivGame shows it and starts the blink, and DiactiGame
 * stops the blink before hiding it. Marker decides which object is switched, so showing and hiding
 * agree.
 */
#include "game/C_Target.h"

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/AlphaBlink.h"

engine::SceneObject& C_Target::Marker() const {
    return myself ? mh_spriteRenderer->sceneObject() : *mh_target;
}

void C_Target::StartGame() {
    _color = engine::Color(1, 1, 1, 1);
    mh_spriteRenderer->SetColor(_color);
    _indexPos = 0;
    // pos needs at least one entry, because at(0) throws on an empty list.
    mh_target->transform().SetLocalPosition(pos.at(0));
    Marker().SetActive(false);
}

void C_Target::ActivGame(std::shared_ptr<const engine::Sprite> sprite,
                         std::shared_ptr<const engine::Sprite> backSp, engine::Vector3 backLocal) {
    Marker().SetActive(true);
    if (sprite)
        mh_spriteRenderer->SetSprite(sprite);
    if (backSp) {
        mh_spriteRenderer_2->SetSprite(backSp);
        mh_spriteRenderer_2->transform().SetLocalPosition({backLocal.x, backLocal.y, 0.05f});
    }
    StartRoutine("IEActiv", IEActiv());
}

void C_Target::DiactiGame() {
    StopRoutine("IEActiv");
    Marker().SetActive(false);
}

engine::Vector3 C_Target::ChangePos() {
    // Read before the move, and in world space although pos is local. With two positions the first
    // call returns spot 0 and moves to 1; later calls return spot 1.
    const engine::Vector3 here = mh_target->transform().position();
    if (_indexPos < static_cast<int>(pos.size()) - 1) {
        ++_indexPos;
        mh_target->transform().SetLocalPosition(pos[static_cast<std::size_t>(_indexPos)]);
    }
    return here;
}

void C_Target::AddAlpha(float change) {
    _color.a += change;
    mh_spriteRenderer->SetColor(_color);
    if (engine::SpriteRenderer* back = mh_spriteRenderer_2.get()) {
        // The back sprite shifts by the same amount from its own alpha, while Alpha reports only
        // the front one.
        engine::Color c = back->color();
        c.a += change;
        back->SetColor(c);
    }
}

float C_Target::Alpha() const {
    return _color.a;
}

engine::Routine C_Target::IEActiv() {
    return AlphaBlink(engine::Bind(this, &C_Target::Alpha), engine::Bind(this, &C_Target::AddAlpha), kLow,
                      kHigh);
}
