/*
 * Turns event ids into readable names and holds the text of the missing-bus error.
 */
#include "data/EventDispatcherTypes.h"

#include <array>
#include <string_view>

namespace Base {

namespace {
// Indexed by the enum's value, so the order must follow EventID.
constexpr std::array<std::string_view, 5> kNames = {"None", "EndGame", "OnClick", "ChangeStarAmount",
                                                    "PickedDressingItemView"};
}

std::string Name(EventID v) {
    const auto i = static_cast<std::int32_t>(v);
    if (i >= 0 && static_cast<std::size_t>(i) < kNames.size())
        return std::string(kNames[i]);
    // An id outside the table prints as its number: 7 gives "7".
    return std::to_string(i);
}

MissingEventDispatcherError::MissingEventDispatcherError()
    : std::runtime_error("EventDispatcher is missing: add an EventDispatcher object to the scene") {}

}  // namespace Base
