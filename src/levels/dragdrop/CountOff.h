// The one "last one wins" rule of the levels that count their items down.
#pragma once

namespace dragdrop {

// Counts one off `left`; true for the one that leaves none. Whatever is counted after it never wins again.
inline bool CountOff(int& left) {
    left -= 1;
    return left == 0;
}

}  // namespace dragdrop
