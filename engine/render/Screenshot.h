#pragma once
// Captures of the whole screen (cameras and UI) at a chosen size, as an image or a PNG file; the
// program's --screenshot and the game's screenshot tool use them.

#include <filesystem>

#include "engine/render/raster/Image.h"

namespace engine {

class World;

Image CaptureScreen(World& world, int width = 1080, int height = 1920);
// False when the file could not be written.
bool WriteScreenshot(World& world, const std::filesystem::path& file, int width = 1080, int height = 1920);

}  // namespace engine
