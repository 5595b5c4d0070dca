#pragma once
// The render benchmark's scene: a full-screen room, 300 sprites of mixed shapes (some outlined,
// translucent or turned), and a canvas of 50 images with 20 lines of text.

#include <optional>

namespace engine {
class World;
}

namespace bench {

inline constexpr int kSprites = 300;
inline constexpr int kUiElements = 50;
inline constexpr int kTextLines = 20;

// What each drawn thing of the scene is counted as when the frame is timed class by class: the first
// that applies, in this order (a turned see-through shape counts as turned). `None` is no object's class:
// a frame of it is the clear alone, the part every class's frame shares.
enum class DrawClass { Wall, Turned, SeeThrough, Outlined, PlainRectangle, Rounded, Ellipse, Text, None };
const char* NameOf(DrawClass c);

// Builds the scene into the world's active scene: a main camera and the sprites; the UI as a render pass.
// With `only`, the objects of every other class are built too (the scene stays the same) but inactive.
void BuildBenchScene(engine::World& world, std::optional<DrawClass> only = std::nullopt);

}  // namespace bench
