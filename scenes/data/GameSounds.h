#pragma once
// The game's sounds, generated: each "Saund/" clip name has a recipe that makes its samples at the
// clip's authored length (music loops and tool loops repeat without a seam).

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace scenes {

// The recipe for a clip name (the last part of its path); none for a name without one.
engine::ClipGenerator GameSound(std::string_view clipName);
// Whether the clip loops on its channel (its recipe then makes a seamless loop).
bool GameSoundLoops(std::string_view clipName);

}  // namespace scenes
