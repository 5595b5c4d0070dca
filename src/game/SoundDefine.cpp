/*
 * Gives a sound slot its stored name by using the enum value as a table index.
 */
#include "game/SoundDefine.h"

#include <array>
#include <string_view>

#include "game/EnumNames.h"

namespace {

// Must keep the order of the enum values. A forgotten entry would still compile and leave an empty
// name at the end.
constexpr std::array<std::string_view, kSoundDefineCount> kNames = {
    "Wisp",      "SoapingDone",     "DishesClear",     "Krane",      "DishesDone",
    "LevelDone", "TakeItems",       "Magic_7",         "DishesTake", "DishesDrop",
    "Pots",      "FridgeTake",      "FridgeDrop",      "Saund",      "WrongItem",
    "ShoeDrop",  "ReturnItem",      "DropTrash",       "Blanket",    "Nail",
    "OpenCap",   "Krane\u0421lose", "DishesDropSpoon", "Move",       "CloseCap",
};

}  // namespace

std::string Name(SoundDefine v) {
    return enum_names::NameAt(kNames, static_cast<int>(v));
}
