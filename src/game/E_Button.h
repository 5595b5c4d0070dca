// Buttons of the start menu.
#pragma once

#include <cstdint>
#include <string>

enum class E_Button : std::int32_t {
    quitButton = 0,
    returnButton = 1,
    nafiButton = 2,
    ratingButton = 3,
    playButton = 4,
};

// Sizes the name table in E_Button.cpp, so it must grow with the enum.
inline constexpr int kEButtonCount = 5;

std::string Name(E_Button v);
