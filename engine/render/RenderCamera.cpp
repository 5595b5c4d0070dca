/*
 * Renders a World through its cameras into images. WorldToPixels builds the mapping, DrawCamera
 * applies it to the renderers in the registry's draw order, and RenderCamera and RenderScreen
 * prepare the background first. RenderScreen clears once, so later cameras draw over earlier ones,
 * and the render passes go on top.
 */
#include "RenderCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteDrawing.h"

namespace engine {

namespace {
bool Usable(const Camera& c) {
    return c.enabled && c.sceneObject().activeInHierarchy() && !c.pendingDestroy();
}
}  // namespace

Affine2D WorldToPixels(const Camera& camera, int width, int height) {
    const float size = camera.orthographicSize > 0.0f ? camera.orthographicSize : 1.0f;
    const float ppu = static_cast<float>(height) / (2.0f * size);
    const Vector3 at = camera.transform().position();
    // Image rows run downwards, hence -ppu. At 800 x 600 with size 5, ppu is 60; a camera at (2,
    // 1) sends (2, 1) to pixel (400, 300) and (3, 2) to (460, 240).
    return {ppu,
            0,
            0,
            -ppu,
            static_cast<float>(width) * 0.5f - at.x * ppu,
            static_cast<float>(height) * 0.5f + at.y * ppu};
}

void DrawCamera(const Camera& camera, Raster& raster) {
    RenderFrame frame{raster, WorldToPixels(camera, raster.Width(), raster.Height())};
    const float z = camera.transform().position().z;
    auto* registry = camera.world().FindService<RenderRegistry>();
    if (registry == nullptr)
        return;
    for (const Renderer* r : registry->DrawOrder()) {
        const float distance = r->depth() - z;
        // A renderer exactly on either plane is drawn; distance is along world z, whatever the
        // camera's rotation.
        if (distance < camera.nearClipPlane || distance > camera.farClipPlane)
            continue;
        World::Guard("Draw", r, [&] { r->Draw(frame); });
    }
}

// Does not ask whether the camera is enabled, so a disabled one can be rendered too.
Image RenderCamera(const Camera& camera, int width, int height) {
    Image image(width, height, Premultiply(ToRgba(camera.backgroundColor)));
    if (image.Empty())
        return image;
    Raster raster(image);
    DrawCamera(camera, raster);
    return image;
}

void RenderScreen(World& world, Image& target) {
    if (target.Empty())
        return;
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::all(world)) {
        if (Usable(*c))
            cameras.push_back(c);
    }
    // Stable, so cameras of equal depth keep their creation order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    Raster raster(target);
    raster.Clear(cameras.empty() ? Rgba{0, 0, 0, 1} : ToRgba(cameras.front()->backgroundColor));
    for (const Camera* c : cameras) DrawCamera(*c, raster);
    RenderContext context{raster, target.Width(), target.Height()};
    if (auto* passes = world.FindService<RenderPasses>())
        passes->Run(context);
}

}  // namespace engine
