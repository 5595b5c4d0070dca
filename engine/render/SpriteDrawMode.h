#pragma once
// How a sprite renderer fills its drawn size.

namespace engine {

// Simple: the sprite at its own size. Sliced: stretched to the size with corners and outline kept.
// Tiled: repeated at its own size to fill the size, the last tiles cut.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

}  // namespace engine
