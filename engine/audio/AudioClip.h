#pragma once
// An audio clip asset: a name and a length in seconds (sound output is optional; the length is what
// the game's timing reads).

#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 1.0f;
};

}  // namespace engine
