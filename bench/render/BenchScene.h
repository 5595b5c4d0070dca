#pragma once
// The render benchmark's scene: a full-screen room, 300 sprites of mixed shapes (some outlined,
// translucent or turned), and a canvas of 50 images with 20 lines of text.

namespace engine {
class World;
}

namespace bench {

inline constexpr int kSprites = 300;
inline constexpr int kUiElements = 50;
inline constexpr int kTextLines = 20;

// Builds the scene into the world's active scene: a main camera and the sprites; the UI as a render pass.
void BuildBenchScene(engine::World& world);

}  // namespace bench
