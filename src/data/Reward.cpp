/*
 * Builds a reward's id from its current name, so renaming changes the id.
 */
#include "data/Reward.h"

#include <cctype>

namespace Base {

std::string RewardData::id() const {
    std::string out = name;
    for (char& c : out) {
        // The unsigned char cast matters because tolower is undefined for negative values other
        // than EOF.
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace Base
