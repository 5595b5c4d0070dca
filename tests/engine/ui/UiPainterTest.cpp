/*
 * Renders whole canvases into a small software image and checks the colour of chosen pixels. Each
 * test builds its graphics through the fixture and calls Render, which runs the world's registered
 * render passes over a black image. It then samples points whose colour depends on draw order,
 * opacity or text. Pixel positions follow from the image size: at 108 x 192 one pixel stands for
 * ten canvas units.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/raster/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// A graphic that paints itself, as the skeleton's UI form does.
class Swatch : public Graphic {
public:
    void Draw(UiDrawList& list, float alpha) const override {
        DrawCustom(list, alpha, [](Raster& r, const PixelRect& rect, const Color& tint) {
            r.FillRect(rect, ToRgba(tint));
        });
    }
};

class UiPainterTest : public UiFixture {
protected:
    engine::Image Render(int w, int h) {
        events();  // the canvas pass is registered with the event system
        // Opaque black, so the channels of a pixel that no graphic touches add up to zero.
        engine::Image image(w, h, Pixel{0, 0, 0, 255});
        Raster raster(image);
        RenderContext context{raster, w, h};
        world().Service<RenderPasses>().Run(context);
        return image;
    }
};

TEST_F(UiPainterTest, CanvasesDrawInSortOrderWithGroupAlpha) {
    SceneObject& red = Panel("Red", {0, 0}, {540, 960});
    red.GetComponent<Image>()->SetColor({1, 0, 0, 1});
    SceneObject& topObject = Make("Top");
    topObject.AddComponent<Canvas>().SetSortingOrder(2);
    SceneObject& blue = Panel(topObject, "Blue", {270, 0}, {540, 960});
    blue.GetComponent<Image>()->SetColor({0, 0, 1, 1});
    blue.AddComponent<CanvasGroup>().SetAlpha(0.5f);

    // At a tenth of canvas size red covers x 27 to 81 and blue 54 to 108, so x 40 sees red alone
    // and x 66 sees both.
    engine::Image image = Render(108, 192);
    Rgba left = image.ColorAt(40, 96);
    EXPECT_NEAR(left.r, 1.0f, 0.01f);
    Rgba overlap = image.ColorAt(66, 96);  // half blue over red
    EXPECT_NEAR(overlap.r, 0.5f, 0.02f);
    EXPECT_NEAR(overlap.b, 0.5f, 0.02f);
    Rgba outside = image.ColorAt(5, 5);
    EXPECT_NEAR(outside.r + outside.g + outside.b, 0.0f, 0.01f);
}

TEST_F(UiPainterTest, TextLeavesInkInItsRectangle) {
    SceneObject& label = Panel("Label", {0, 0}, {800, 200});
    // With the image off, only the glyphs can add green.
    label.GetComponent<Image>()->SetEnabled(false);
    Text& text = label.AddComponent<Text>();
    text.SetText("<color=#00FF00FF>HELLO</color>");
    text.SetFontSize(120);
    text.SetAlignment(TextAnchor::MiddleCenter);
    engine::Image image = Render(540, 960);
    int green = 0;
    // At half size the 800 x 200 label, centred on (270, 480), fills exactly this range.
    for (int y = 430; y < 530; ++y) {
        for (int x = 70; x < 470; ++x) {
            green += image.ColorAt(x, y).g > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(green, 200);
}

TEST_F(UiPainterTest, CustomGraphicPaintsInCanvasOrder) {
    SceneObject& o = canvasObject_.CreateChild("Swatch");
    Swatch& swatch = o.AddComponent<Swatch>();
    swatch.SetColor({0, 1, 0, 1});
    RectOf(o).SetSizeDelta({540, 960});
    // Ten pixels wide here, x 49 to 59, so x 40 still shows the swatch.
    Panel("Over", {0, 0}, {100, 100}).GetComponent<Image>()->SetColor({1, 0, 0, 1});
    engine::Image image = Render(108, 192);
    EXPECT_NEAR(image.ColorAt(40, 96).g, 1.0f, 0.01f);
    EXPECT_NEAR(image.ColorAt(54, 96).r, 1.0f, 0.01f);  // the later panel covers it
}

}  // namespace
}  // namespace engine::ui
