// Screens and tasks of the gameplay scene, the five rooms and the twenty task ids, with their member names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Screen and task identifier of the screen switch; the tasks 1 to 20 are in room order.
enum class E_Level : std::int32_t {
    start = 0,
    dishes = 1,
    fridge = 2,
    stove = 3,
    tableKithen = 4,
    tv = 5,
    window = 6,
    shoes = 7,
    sofa = 8,
    books = 9,
    pictures = 10,
    tableCabinet = 11,
    trash = 12,
    bed = 13,
    cupboard = 14,
    mirror = 15,
    floor = 16,
    cleaning = 17,
    shelf = 18,
    stairs = 19,
    tableLoft = 20,
    hause = 21,
    returnHause = 22,
    hauseStart = 23,
    hauseDone = 24,
};

// Room index 0 to 4; room r holds the tasks 4r+1 to 4r+4.
enum class RoomId : std::int32_t { Kitchen = 0, Room = 1, Canbinet = 2, Bedroom = 3, Loft = 4 };

// Task id, always the task's E_Level minus 1.
enum class LevelId : std::int32_t {
    Dishes = 0,
    Fridge = 1,
    Stove = 2,
    TableKitchen = 3,
    TV = 4,
    Window = 5,
    Shoes = 6,
    Sofa = 7,
    Books = 8,
    Pictures = 9,
    TableCabinet = 10,
    Trash = 11,
    Bed = 12,
    Cupboard = 13,
    Mirror = 14,
    Floor = 15,
    Cleaning = 16,
    Shelf = 17,
    Stairs = 18,
    TableLoft = 19,
};

inline constexpr int kELevelCount = 25;
inline constexpr int kTaskCount = 20;
inline constexpr int kRoomCount = 5;
inline constexpr int kTasksPerRoom = 4;

std::string Name(E_Level v);
std::string Name(RoomId v);
std::string Name(LevelId v);
std::optional<E_Level> ParseE_Level(std::string_view name);

// True for the twenty task screens.
constexpr bool IsTask(E_Level v) {
    return static_cast<int>(v) >= 1 && static_cast<int>(v) <= kTaskCount;
}
constexpr int LevelIdOf(E_Level task) {
    return static_cast<int>(task) - 1;
}
constexpr int RoomOf(E_Level task) {
    return LevelIdOf(task) / kTasksPerRoom;
}
constexpr E_Level TaskOf(int levelId) {
    return static_cast<E_Level>(levelId + 1);
}
