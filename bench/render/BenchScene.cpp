/*
 * Builds one repeatable scene for timing the renderer: a camera, a back wall, a crowd of varied
 * sprites and a canvas of images and text. Random values come from a single Lcg read in a fixed
 * order, so an added, removed or moved Next() call changes everything drawn after it. When one
 * draw class is asked for, Keep switches off the objects of the others rather than skipping their
 * creation, which leaves the remaining ones with the same place, size and colour as in the full
 * scene.
 */
#include "BenchScene.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {

namespace {

// The layout numbers of the scene: a 1080 x 1920 screen at 100 pixels per unit.
constexpr float kOrthoSize = 9.6f;
// The camera size is half the visible height, so the height is 2 * 9.6 = 19.2 units and the width
// 19.2 * 1080 / 1920 = 10.8. Change the three numbers together.
constexpr float kScreenW = 10.8f, kScreenH = 19.2f;
constexpr float kMinSprite = 0.4f, kMaxSprite = 1.6f;

// A fixed sequence, so every run draws the same frame.
struct Lcg {
    unsigned state = 12345;
    float Next() {
        // Unsigned arithmetic wraps, which supplies the generator's modulus.
        state = state * 1664525u + 1013904223u;
        // The shift keeps the upper 24 bits, which a float holds exactly, and dividing by 2^24
        // gives a value from 0 up to but not including 1. The first call makes state 87628868,
        // shifted 342300, so it returns about 0.0204.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

std::shared_ptr<engine::Sprite> MakeSprite(engine::ShapeKind shape, engine::Vector2 size, engine::Color color,
                                           float outline) {
    auto s = std::make_shared<engine::Sprite>();
    s->shape = shape;
    s->size = size;
    s->color = color;
    s->cornerRadius = 0.15f;
    s->outlineWidth = outline;
    return s;
}

// Keeps `o` active only when its class is the one being timed (or when all are drawn).
void Keep(engine::SceneObject& o, DrawClass c, std::optional<DrawClass> only) {
    // An empty `only` keeps everything active.
    if (only && *only != c)
        o.SetActive(false);
}

// The order of the tests is the order of DrawClass, and the first match wins. Sprite 20 is both
// see-through (20 % 5 == 0) and outlined (20 % 4 == 0), but not turned (20 % 7 == 6), so it counts
// as SeeThrough.
DrawClass SpriteClass(bool turned, bool seeThrough, bool outlined, engine::ShapeKind shape) {
    if (turned)
        return DrawClass::Turned;
    if (seeThrough)
        return DrawClass::SeeThrough;
    if (outlined)
        return DrawClass::Outlined;
    return shape == engine::ShapeKind::Rectangle          ? DrawClass::PlainRectangle
           : shape == engine::ShapeKind::RoundedRectangle ? DrawClass::Rounded
                                                          : DrawClass::Ellipse;
}

}  // namespace

const char* NameOf(DrawClass c) {
    constexpr const char* kNames[] = {"wall",    "turned",  "see_through", "outlined", "plain_rectangle",
                                      "rounded", "ellipse", "text",        "none"};
    // None is the last enumerator, so its value plus one is the number of classes. This catches a
    // missing or extra name, but not names in the wrong order.
    static_assert(std::size(kNames) == static_cast<std::size_t>(DrawClass::None) + 1);
    return kNames[static_cast<int>(c)];
}

void BuildBenchScene(engine::World& world, std::optional<DrawClass> only) {
    engine::SceneObject& cam = engine::CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = kOrthoSize;

    engine::SceneObject& room = engine::CreateObject("Room");
    // Behind the sprites, whose z runs from 0 to just under 4; the sorting order of -10 also puts
    // it below their 0 to 2.
    room.transform().SetPosition({0, 0, 5});
    auto& wall = room.AddComponent<engine::SpriteRenderer>();
    wall.SetSprite(
        MakeSprite(engine::ShapeKind::Rectangle, {kScreenW, kScreenH}, {0.92f, 0.88f, 0.8f, 1}, 0));
    wall.SetSortingOrder(-10);
    Keep(room, DrawClass::Wall, only);

    Lcg rnd;
    for (int i = 0; i < kSprites; ++i) {
        // Each run of twenty has 8 rectangles, 7 rounded ones and 5 ellipses, which makes 120, 105
        // and 75 of the 300.
        auto shape = i % 20 < 8    ? engine::ShapeKind::Rectangle
                     : i % 20 < 15 ? engine::ShapeKind::RoundedRectangle
                                   : engine::ShapeKind::Ellipse;
        // Braces guarantee left-to-right evaluation, so the width takes the first number and the
        // height the second. A call with parentheses would leave that order to the compiler.
        engine::Vector2 size{kMinSprite + rnd.Next() * (kMaxSprite - kMinSprite),
                             kMinSprite + rnd.Next() * (kMaxSprite - kMinSprite)};
        float alpha = i % 5 == 0 ? 0.6f : 1.0f;
        auto sprite =
            MakeSprite(shape, size, {rnd.Next(), rnd.Next(), rnd.Next(), 1}, i % 4 == 0 ? 0.04f : 0.0f);
        engine::SceneObject& o = engine::CreateObject("prop" + std::to_string(i));
        // Centres span the whole screen, x from -5.4 to 5.4, so sprites near the border are partly
        // cut off.
        o.transform().SetPosition(
            {(rnd.Next() - 0.5f) * kScreenW, (rnd.Next() - 0.5f) * kScreenH, rnd.Next() * 4});
        // Turned sprites take one more random number than the rest, 9 instead of 8, so changing
        // this condition also changes the sprites after them.
        if (i % 7 == 0)
            o.transform().SetEulerAngles({0, 0, rnd.Next() * 90});
        // These conditions repeat the ones used above for angle, alpha and outline, and must
        // change along with them.
        Keep(o, SpriteClass(i % 7 == 0, alpha < 1.0f, i % 4 == 0, shape), only);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(sprite);
        // The transparency is set on the renderer; the sprite's own colour stays opaque.
        r.SetColor({1, 1, 1, alpha});
        r.SetSortingOrder(i % 3);
    }

    // The UI: a canvas of buttons, icons and bars (50 images) and 20 lines of text.
    auto button = MakeSprite(engine::ShapeKind::RoundedRectangle, {3, 1.2f}, {0.3f, 0.6f, 0.9f, 1}, 0.05f);
    auto icon = MakeSprite(engine::ShapeKind::Ellipse, {1.2f, 1.2f}, {1, 0.8f, 0.2f, 1}, 0.05f);
    auto bar = MakeSprite(engine::ShapeKind::RoundedRectangle, {8, 0.4f}, {0.2f, 0.8f, 0.3f, 1}, 0);
    engine::SceneObject& canvasObject = engine::CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    for (int i = 0; i < kUiElements; ++i) {
        // Fifty elements fill 5 columns and 10 rows. Column 0 is a wide bar, columns 1 and 2 are
        // buttons, 3 and 4 icons.
        const float col = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        engine::SceneObject& o = canvasObject.CreateChild("ui" + std::to_string(i));
        auto& image = o.AddComponent<engine::ui::Image>();
        auto& rect = engine::ui::RectOf(o);
        if (i % 5 == 0) {
            image.SetSprite(bar);
            image.SetType(engine::ui::Image::Type::Sliced);
            image.SetColor({1, 1, 1, 0.85f});
            // Row 0 is at y 860 and row 9 at -805, each bar 60 above its row's buttons and icons.
            rect.SetAnchoredPosition({0, 860 - row * 185});
            rect.SetSizeDelta({800, 40});
            // See-through because of the 0.85 alpha set above.
            Keep(o, DrawClass::SeeThrough, only);
        } else if (i % 5 < 3) {
            image.SetSprite(button);
            image.SetType(engine::ui::Image::Type::Sliced);
            // Columns 1 and 2 land at x -330 and -70.
            rect.SetAnchoredPosition({col * 260 - 590, 800 - row * 185});
            rect.SetSizeDelta({300, 120});
            Keep(o, DrawClass::Outlined, only);
        } else {
            image.SetSprite(icon);
            // Columns 3 and 4 land at x 270 and 520.
            rect.SetAnchoredPosition({col * 250 - 480, 800 - row * 185});
            rect.SetSizeDelta({120, 120});
            Keep(o, DrawClass::Outlined, only);
        }
    }
    for (int i = 0; i < kTextLines; ++i) {
        engine::SceneObject& o = canvasObject.CreateChild("text" + std::to_string(i));
        auto& text = o.AddComponent<engine::ui::Text>();
        text.SetText("Line " + std::to_string(i + 1) + " of the UI, <color=#C03020FF>stars</color> 1234");
        text.SetFontSize(40);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetColor({0.1f, 0.1f, 0.1f, 1});
        auto& rect = engine::ui::RectOf(o);
        // Lines run from y 910 down to 910 - 19 * 95 = -895.
        rect.SetAnchoredPosition({0, 910 - i * 95.0f});
        rect.SetSizeDelta({1000, 60});
        Keep(o, DrawClass::Text, only);
    }
    engine::ui::EventSystem::Of(world);  // registers the canvas pass
}

}  // namespace bench
