// The player's hand sprite drawn for one character, as two tasks hold them in a list.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/DressingTypes.h"

struct CharHand {
    CharacterType characterType = CharacterType::Bear;
    std::shared_ptr<const engine::Sprite> sp;

    // The sp of the first record naming the current character pick; `current` when none matches.
    static std::shared_ptr<const engine::Sprite> Pick(const std::vector<CharHand>& hands,
                                                      std::shared_ptr<const engine::Sprite> current);
};
