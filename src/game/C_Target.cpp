#include "game/C_Target.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

engine::SceneObject& C_Target::Marker() const {
    return myself ? mh_spriteRenderer->sceneObject() : *mh_target;
}

void C_Target::StartGame() {
    _color = engine::Color(1, 1, 1, 1);
    mh_spriteRenderer->SetColor(_color);
    _indexPos = 0;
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
        engine::Color c = back->color();
        c.a += change;
        back->SetColor(c);
    }
}

engine::Routine C_Target::IEActiv() {
    bool revert = false;
    int lastChange = 0;  // -1 lowered, +1 raised, 0 none yet
    while (true) {
        if (lastChange < 0 && _color.a <= kLow)
            revert = true;
        if (lastChange > 0 && _color.a >= kHigh)
            revert = false;
        const float dt = engine::time().delta;
        if (_color.a > kLow && !revert) {
            AddAlpha(-dt);
            lastChange = -1;
        } else {
            AddAlpha(dt);
            lastChange = 1;
        }
        co_await engine::NextFrame{};
    }
}
