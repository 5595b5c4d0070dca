/*
 * Builds the visible banner as a small scene tree: a canvas root in the persistent scene, a
 * coloured frame at the requested place, a lighter plate inside it and a text label on top. Sizes
 * and offsets are converted to canvas units once, on the frame; the plate and label stretch with
 * their parents. The root is returned so that the caller can destroy the drawing later.
 */
#include "admob/BannerDrawing.h"

#include "admob/MobileAds.h"
#include "admob/Runtime.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace admob::detail {

namespace {
const engine::Color kPlate{0.98f, 0.98f, 1.0f, 1.0f};
const engine::Color kFrame{0.98f, 0.78f, 0.18f, 1.0f};
const engine::Color kInk{0.12f, 0.12f, 0.16f, 1.0f};
constexpr float kFrameWidth = 8.0f;
constexpr float kReferenceWidth = 1080.0f;  // the canvas's units
}  // namespace

engine::Ref<engine::SceneObject> DrawBanner(AdSize size, int x, int y) {
    // Checked before the World is touched; callers must accept an empty Ref.
    if (!CurrentSettings().drawScreen)
        return {};
    engine::World& world = engine::World::current();
    engine::World::BuildScope scope(world);
    engine::SceneObject& root = world.scenes().persistentScene().CreateObject("AdBanner");
    root.SetLayer(engine::Layers::UI);
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kBannerSortingOrder);

    // Units to canvas units: the device scale takes them to pixels, the screen's width to the canvas.
    const float pixels = MobileAds::GetDeviceScale();
    // At least 1, so a screen reporting zero width cannot cause a division by zero.
    const float width = static_cast<float>(std::max(1, engine::screen().width()));
    // At scale 3 on a 1440 pixel wide screen, k is 3 * 1080 / 1440 = 2.25, so 300 units become 675
    // canvas units, which cover 900 pixels.
    const float k = pixels * kReferenceWidth / width;
    engine::SceneObject& frame = root.CreateChild("Frame");
    frame.SetLayer(engine::Layers::UI);
    engine::ui::RectTransform& rect = engine::ui::RectOf(frame);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // y is negated because the offset is taken from the top edge and canvas y grows upwards.
    rect.SetAnchoredPosition({static_cast<float>(x) * k, -static_cast<float>(y) * k});
    rect.SetSizeDelta({static_cast<float>(size.width) * k, static_cast<float>(size.height) * k});
    auto& border = frame.AddComponent<engine::ui::Image>();
    border.SetColor(kFrame);
    // None of the three graphics takes raycasts, so touches reach the UI underneath.
    border.SetRaycastTarget(false);

    engine::SceneObject& plate = frame.CreateChild("Plate");
    plate.SetLayer(engine::Layers::UI);
    engine::ui::RectTransform& inner = engine::ui::RectOf(plate);
    inner.Stretch();
    // On a stretched rect the size is relative to the parent: -16 leaves 8 units of frame on each
    // side.
    inner.SetSizeDelta({-2.0f * kFrameWidth, -2.0f * kFrameWidth});
    auto& image = plate.AddComponent<engine::ui::Image>();
    image.SetColor(kPlate);
    image.SetRaycastTarget(false);

    engine::SceneObject& label = plate.CreateChild("Label");
    label.SetLayer(engine::Layers::UI);
    engine::ui::RectOf(label).Stretch();
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetText(size.height >= 200 ? "Ad\nTest rectangle" : "Ad - test banner");
    text.SetFontSize(size.height >= 200 ? 56.0f : 36.0f);
    text.SetColor(kInk);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return engine::Ref<engine::SceneObject>(root);
}

}  // namespace admob::detail
