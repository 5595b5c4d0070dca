/*
 * Names the start menu's buttons from a table in enum order, so value 3 gives "ratingButton".
 */
#include "game/E_Button.h"

#include <array>
#include <string_view>

#include "game/EnumNames.h"

namespace {
constexpr std::array<std::string_view, kEButtonCount> kNames = {"quitButton", "returnButton", "nafiButton",
                                                                "ratingButton", "playButton"};
}

std::string Name(E_Button v) {
    return enum_names::NameAt(kNames, static_cast<int>(v));
}
