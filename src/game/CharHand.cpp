/*
 * Matches the stored character id against each record's type name; the spellings must be equal,
 * and the first match wins.
 */
#include "game/CharHand.h"

#include "game/DressingData.h"

std::shared_ptr<const engine::Sprite> CharHand::Pick(const std::vector<CharHand>& hands,
                                                     std::shared_ptr<const engine::Sprite> current) {
    const std::string pick = DressingData::CharacterAnimName();
    for (const CharHand& hand : hands)
        if (Name(hand.characterType) == pick)
            return hand.sp;
    return current;
}
