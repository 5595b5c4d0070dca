/*
 * Maps screens, rooms and task ids to their names and parses screen names back. Each table is
 * indexed by the enum value, so its entries must keep the enum's order. PlayerData builds its
 * storage keys from the screen names, so respelling one, even "tableKithen", would cut players off
 * from progress already saved.
 */
#include "game/E_Level.h"

#include <array>

#include "game/EnumNames.h"

namespace {

constexpr std::array<std::string_view, kELevelCount> kELevelNames = {
    "start",    "dishes",      "fridge",     "stove",     "tableKithen",  "tv",     "window",
    "shoes",    "sofa",        "books",      "pictures",  "tableCabinet", "trash",  "bed",
    "cupboard", "mirror",      "floor",      "cleaning",  "shelf",        "stairs", "tableLoft",
    "hause",    "returnHause", "hauseStart", "hauseDone",
};

constexpr std::array<std::string_view, kRoomCount> kRoomNames = {"Kitchen", "Room", "Canbinet", "Bedroom",
                                                                 "Loft"};

// Task ids start at 0 while the task screens start at 1: "Dishes" has index 0 here, "dishes" index
// 1 above.
constexpr std::array<std::string_view, kTaskCount> kLevelIdNames = {
    "Dishes", "Fridge", "Stove",    "TableKitchen", "TV",     "Window",    "Shoes",
    "Sofa",   "Books",  "Pictures", "TableCabinet", "Trash",  "Bed",       "Cupboard",
    "Mirror", "Floor",  "Cleaning", "Shelf",        "Stairs", "TableLoft",
};

}  // namespace

std::string Name(E_Level v) {
    return enum_names::NameAt(kELevelNames, static_cast<int>(v));
}
std::string Name(RoomId v) {
    return enum_names::NameAt(kRoomNames, static_cast<int>(v));
}
std::string Name(LevelId v) {
    return enum_names::NameAt(kLevelIdNames, static_cast<int>(v));
}

std::optional<E_Level> ParseE_Level(std::string_view name) {
    return enum_names::Parse<E_Level>(kELevelNames, name);
}
