#include "game/CharHand.h"

#include "game/DressingData.h"

engine::SpriteRef CharHand::Pick(const std::vector<CharHand>& hands, engine::SpriteRef current) {
    const std::string pick = DressingData::CharacterAnimName();
    for (const CharHand& hand : hands)
        if (Name(hand.characterType) == pick) return hand.sp;
    return current;
}
