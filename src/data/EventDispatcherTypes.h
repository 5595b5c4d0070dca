// Event ids of the bus and the error raised when the bus is missing.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Base {

enum class EventID : std::int32_t {
    None = 0,
    EndGame = 1,
    OnClick = 2,
    ChangeStarAmount = 3,
    PickedDressingItemView = 4,
};

std::string Name(EventID v);

// Raised by the bus's static entry points when no bus was ever set up in the scene.
class MissingEventDispatcherError : public std::runtime_error {
public:
    MissingEventDispatcherError();
};

}  // namespace Base
