// Where the house, its rooms and icons stand, and what every room and task is called on screen.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector2.h"
#include "game/E_Level.h"

namespace scenes::house {

// The camera shows 10 world units of height (5.625 of width on the 1080 x 1920 screen).
inline constexpr float kOrthoSize = 5.0f;
inline constexpr float kRoomHeight = 8.0f;  // one room per scroll step; the next room's edge peeks in
inline constexpr float kRoomWidth = 5.1f;
inline constexpr float kRoomCenterX = 0.25f;
inline constexpr float kOverScroll = 1.5f;  // how far past the first and last room the menu may bounce
inline constexpr int kIntroFromRoomId = 5;  // the intro slides down from the loft

// House height that shows room-menu id 0..6 (the house moves down to show the rooms above).
constexpr float PoseOf(int roomMenuId) {
    if (roomMenuId <= 0)
        return kOverScroll;
    if (roomMenuId >= 6)
        return -(4.0f * kRoomHeight) - kOverScroll;
    return -static_cast<float>(roomMenuId - 1) * kRoomHeight;
}

// Icons: a 2 x 2 grid per room, left of the room menu's column.
inline constexpr engine::Vector2 kIconSize{1.75f, 1.5f};
inline constexpr std::array<float, 2> kIconColumnX{-0.8f, 1.1f};
inline constexpr std::array<float, 2> kIconRowY{1.55f, -0.55f};
inline constexpr engine::Vector2 kCharacterOffset{0.3f, -2.55f};
// Icon labels fit their plate without breaking a word at 540 x 960 ("Cupboard", "\u2713 Cupboard").
inline constexpr float kIconLabel = 0.3f;
inline constexpr float kIconCleanLabel = 0.24f;
// The roof's title, in house units: on the loft view, below the HUD's top row of buttons.
inline constexpr engine::Vector2 kRoofTitle{0.0f, 4.0f * kRoomHeight + 4.45f};
inline constexpr float kRoofTitleSize = 0.4f;

// Depth: farther first, so the house picture lies behind its icons and characters.
inline constexpr float kZRoom = 6.0f;
inline constexpr float kZDecor = 5.5f;
inline constexpr float kZIcon = 5.0f;
inline constexpr float kZCharacter = 4.5f;
inline constexpr float kZMenu = 3.0f;
inline constexpr float kZTask = 8.0f;
inline constexpr float kZCelebration = 1.0f;

struct RoomLook {
    std::string_view label;      // shown on the room and in the left menu
    std::string_view analytics;  // the room name of analytics events and ad placements
    int wall, floor;             // colours 0xRRGGBB
};

inline constexpr std::array<RoomLook, kRoomCount> kRooms{{
    {"Kitchen", "Kitchen", 0xF6E7C1, 0xB08552},
    {"Living room", "Room", 0xD9ECF2, 0x8E6E53},
    {"Study", "Canbinet", 0xE4DDF4, 0x7D6A5A},
    {"Bedroom", "Bedroom", 0xF7D9E3, 0x9C7B63},
    {"Loft", "Loft", 0xE8E1D3, 0x8A7560},
}};

struct TaskLook {
    std::string_view icon;   // short label on the house icon
    std::string_view title;  // the task screen's heading
};

// By LevelId.
inline constexpr std::array<TaskLook, kTaskCount> kTasks{{
    {"Dishes", "Washing the dishes"},
    {"Fridge", "Stocking the fridge"},
    {"Stove", "The stove"},
    {"Table", "The kitchen table"},
    {"TV", "DVDs under the TV"},
    {"Window", "Washing the window"},
    {"Shoes", "Pairing the shoes"},
    {"Sofa", "Tidying the sofa"},
    {"Books", "Shelving the books"},
    {"Pictures", "Hanging the pictures"},
    {"Desk", "The study table"},
    {"Trash", "Emptying the trash"},
    {"Bed", "Making the bed"},
    {"Cupboard", "Filling the cupboard"},
    {"Mirror", "Washing the mirror"},
    {"Floor", "Vacuuming the floor"},
    {"Dust", "Sweeping the loft"},
    {"Shelf", "Stocking the shelf"},
    {"Stairs", "Repairing the stairs"},
    {"Tools", "Tidying the loft table"},
}};

}  // namespace scenes::house
