/*
 * Turns characters and dress-up categories into names, and character names back into values,
 * through tables indexed by the enum value. A name's position must therefore match its enumerator:
 * Kitten is 2 and stands third.
 */
#include "game/DressingTypes.h"

#include <array>

#include "game/EnumNames.h"

namespace {

constexpr std::array<std::string_view, kCharacterTypeCount> kCharacterNames = {"Bear", "Bunny", "Kitten",
                                                                               "Panda", "Shiba"};
constexpr std::array<std::string_view, kDessingTypeCount> kDessingNames = {"Character", "Hat", "Glass",
                                                                           "Shirt"};

}  // namespace

std::string Name(CharacterType v) {
    return enum_names::NameAt(kCharacterNames, static_cast<int>(v));
}
std::string Name(DessingType v) {
    return enum_names::NameAt(kDessingNames, static_cast<int>(v));
}

// The match is exact, so "Bear" is found and "bear" gives nullopt.
std::optional<CharacterType> ParseCharacterType(std::string_view name) {
    return enum_names::Parse<CharacterType>(kCharacterNames, name);
}
