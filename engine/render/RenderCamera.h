#pragma once
// Rendering cameras into images: one camera into an off-screen image of any size, and the whole
// screen (every camera by depth, then the extra passes such as the UI), e.g. for screenshots.

#include "engine/render/raster/Affine2D.h"
#include "engine/render/raster/Image.h"
#include "engine/render/raster/Raster.h"

namespace engine {

class Camera;
class World;

// World x, y to the pixels of a width x height target the camera fills (the view's height is fixed by
// the orthographic size, its width follows the target's aspect).
Affine2D WorldToPixels(const Camera& camera, int width, int height);

// Draws the scene's renderers as `camera` sees them (those in front of it within its clip planes).
void DrawCamera(const Camera& camera, Raster& raster);

// The camera alone rendered into a new image: its background, then the scene (no UI passes).
Image RenderCamera(const Camera& camera, int width, int height);

// The screen into `target`: the first camera's background, every enabled camera by depth, then the
// render passes. Black when there is no camera.
void RenderScreen(World& world, Image& target);

}  // namespace engine
