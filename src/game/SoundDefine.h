// Slots of the task one-shot sound table; callers pass the slot number as a plain int.
#pragma once

#include <cstdint>
#include <string>

enum class SoundDefine : std::int32_t {
    Wisp = 0,
    SoapingDone = 1,
    DishesClear = 2,
    Krane = 3,
    DishesDone = 4,
    LevelDone = 5,
    TakeItems = 6,
    Magic_7 = 7,
    DishesTake = 8,
    DishesDrop = 9,
    Pots = 10,
    FridgeTake = 11,
    FridgeDrop = 12,
    Saund = 13,
    WrongItem = 14,
    ShoeDrop = 15,
    ReturnItem = 16,
    DropTrash = 17,
    Blanket = 18,
    Nail = 19,
    OpenCap = 20,
    KraneClose = 21,  // its stored name is "Krane\u0421lose" (Cyrillic Es), see Name()
    DishesDropSpoon = 22,
    Move = 23,
    CloseCap = 24,
};

inline constexpr int kSoundDefineCount = 25;

// Member name as stored and printed (UTF-8).
std::string Name(SoundDefine v);

constexpr int Slot(SoundDefine v) {
    return static_cast<int>(v);
}
