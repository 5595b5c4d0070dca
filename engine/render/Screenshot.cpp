/*
 * Renders the World's screen into a new image of the asked size, which WriteScreenshot passes on
 * to the PNG writer.
 */
#include "Screenshot.h"

#include "engine/render/RenderCamera.h"
#include "engine/render/raster/Png.h"

namespace engine {

Image CaptureScreen(World& world, int width, int height) {
    Image image(width, height);
    RenderScreen(world, image);
    return image;
}

bool WriteScreenshot(World& world, const std::filesystem::path& file, int width, int height) {
    return WritePng(CaptureScreen(world, width, height), file);
}

}  // namespace engine
