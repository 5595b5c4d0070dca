/*
 * Renders small scenes into images in memory and checks single pixels. The fixture sets up one
 * camera on a grey background, and Square adds a flat coloured sprite to its view. RenderCamera
 * draws the camera's image alone, while CaptureScreen also runs the registered passes and the UI
 * over it. World positions are turned into pixels by hand, with y pointing up in the world and
 * down in the image.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/Png.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
// The camera's background: 0.2 * 255 = 51.
constexpr Pixel kGrey{51, 51, 51, 255};

// A camera at z -10 seeing 10 units of height; the images are 100 x 200, so 20 pixels per unit.
class CaptureTest : public testing::TestWorld {
protected:
    void SetUp() override {
        SceneObject& cam = Make("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        // This is half the visible height, hence 10 units in all.
        camera->orthographicSize = 5;
        camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    }
    // Size is in world units, so the default square covers 40 x 40 pixels around its position.
    SpriteRenderer& Square(const std::string& name, Color color, Vector3 at, int order = 0, float size = 2) {
        auto sprite = std::make_shared<Sprite>();
        sprite->size = {size, size};
        SceneObject& o = Make(name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(sprite);
        r.SetColor(color);
        r.SetSortingOrder(order);
        return r;
    }
    Camera* camera = nullptr;
};

TEST_F(CaptureTest, CameraImageHoldsBackgroundAndSpritesWhereTheyStand) {
    Square("right", Color::red(), {1, 2, 0});
    Image image = RenderCamera(*camera, 100, 200);
    EXPECT_EQ(image.At(5, 5), kGrey);
    // (1, 2) is 20 px right of and 40 px above the middle (50, 100).
    EXPECT_EQ(image.At(70, 60), kRed);
    // The square spans x 50 to 90, so 45 is just left of it.
    EXPECT_EQ(image.At(45, 60), kGrey);
}

TEST_F(CaptureTest, SortingOrderBeatsDepthAndFartherDrawsFirst) {
    Square("far", Color::red(), {0, 0, 5});
    Square("near", Color::blue(), {0.5f, 0, 1});
    Image image = RenderCamera(*camera, 100, 200);
    // The far square covers x 30 to 70 and the near one 40 to 80. Pixel 55 lies in both, and the
    // one drawn last shows.
    EXPECT_EQ(image.At(55, 100), kBlue);
    Square("onTop", Color::red(), {1, 0, -1}, 3);
    Square("under", Color::blue(), {1, 0, -2}, -1);
    image = RenderCamera(*camera, 100, 200);
    // All four squares cover this pixel. "under" is the nearest to the camera, but its order of -1
    // puts it below "onTop" with order 3.
    EXPECT_EQ(image.At(65, 100), kRed);
}

TEST_F(CaptureTest, BehindTheCameraIsNotDrawn) {
    // The camera stands at z -10 and looks along +z, so -20 is behind it.
    Square("behind", Color::red(), {0, 0, -20});
    EXPECT_EQ(RenderCamera(*camera, 100, 200).At(50, 100), kGrey);
}

TEST_F(CaptureTest, AlphaBlendsOverTheBackground) {
    Square("ghost", {1, 1, 1, 0.5f}, {0, 0, 0});
    Pixel p = RenderCamera(*camera, 100, 200).At(50, 100);
    // Half white over the background gives 0.5 * 1 + 0.5 * 0.2 = 0.6, or 153. The tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(p.r, 153, 1);
    EXPECT_EQ(p.a, 255);
}

TEST_F(CaptureTest, ScreenDrawsPassesOverTheSceneAndWritesPng) {
    // At 10 units the square is 200 pixels wide and fills the image, so a blue corner can only
    // come from a pass drawn later.
    Square("sprite", Color::red(), {0, 0, 0}, 0, 10);
    std::vector<std::pair<int, int>> sizes;
    auto pass = world().Service<RenderPasses>().Add(RenderPasses::kUiOrder, "ui", [&](RenderContext& c) {
        sizes.emplace_back(c.width, c.height);
        c.raster.FillRect({0, 0, 10, 10}, {0, 0, 1, 1});
    });
    Image screen = CaptureScreen(world(), 100, 200);
    EXPECT_EQ(screen.At(5, 5), kBlue);
    EXPECT_EQ(screen.At(50, 100), kRed);
    // A single entry: the pass ran once for this capture and was given the image's size.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{100, 200}}));
    auto file = dataPath() / "shot.png";
    ASSERT_TRUE(WriteScreenshot(world(), file, 100, 200));
    auto back = ReadPng(file);
    ASSERT_TRUE(back.has_value());
    // PNG is lossless, so the file has to match the earlier capture pixel for pixel.
    EXPECT_EQ(*back, screen);
}

TEST_F(CaptureTest, UiDrawsOverSpritesWhateverTheirOrder) {
    // The sprite fills the image and has a very high order, so blue in the middle shows that
    // sorting orders do not reach across to the UI.
    Square("sprite", Color::red(), {0, 0, -5}, 1000, 10);
    SceneObject& canvas = Make("Canvas");
    canvas.AddComponent<ui::Canvas>();
    SceneObject& panel = canvas.CreateChild("Panel");
    panel.AddComponent<ui::Image>().SetColor(Color::blue());
    ui::RectOf(panel).SetSizeDelta({540, 960});  // the middle quarter of the 1080 x 1920 reference
    ui::EventSystem::Of(world());
    Image screen = CaptureScreen(world(), 100, 200);
    EXPECT_EQ(screen.At(50, 100), kBlue);
    // The panel is half the screen's width, so it spans x 25 to 75, and 10 lies outside it.
    EXPECT_EQ(screen.At(10, 100), kRed);
}

TEST_F(CaptureTest, NoCameraGivesBlackAndPassesStillRun) {
    camera->enabled = false;
    int runs = 0;
    auto pass = world().Service<RenderPasses>().Add(0, "count", [&](RenderContext&) { ++runs; });
    Image screen = CaptureScreen(world(), 10, 10);
    // The grey background belongs to the camera; without one the image is opaque black.
    EXPECT_EQ(screen.At(1, 1), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(runs, 1);
}

TEST_F(CaptureTest, AThrowingPassIsLoggedAndOthersDraw) {
    auto& passes = world().Service<RenderPasses>();
    // The failing pass has the lower order and runs first, so the blue pixel shows that drawing
    // went on after it.
    auto bad = passes.Add(1, "bad", [](RenderContext&) { throw std::runtime_error("boom"); });
    auto good = passes.Add(2, "good", [](RenderContext& c) {
        c.raster.FillRect({0, 0, 1, 1}, {0, 0, 1, 1});
    });
    Image screen = CaptureScreen(world(), 4, 4);
    EXPECT_EQ(screen.At(0, 0), kBlue);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace engine
