// The player's hand sprite drawn for one character, as two tasks hold them in a list.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/DressingTypes.h"

struct CharHand {
    CharacterType characterType = CharacterType::Bear;
    engine::SpriteRef sp;

    // The sp of the first record naming the current character pick; `current` when none matches.
    static engine::SpriteRef Pick(const std::vector<CharHand>& hands, engine::SpriteRef current);
};
