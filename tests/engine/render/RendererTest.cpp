/*
 * Draws single renderers into a small image and reads pixels back, so that each test states where
 * a shape must land and in which colour. The expected columns and rows rest on the fixture's fixed
 * mapping from world units to pixels. Pixels hold premultiplied colour: half-transparent red reads
 * 128, 0, 0, 128. Size, material and property block rules are checked through the getters.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/Font.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class RendererTest : public testing::TestWorld {
protected:
    std::shared_ptr<Sprite> Square(Vector2 size = {2, 1}) {
        auto s = std::make_shared<Sprite>();
        s->name = "square";
        s->size = size;
        return s;
    }
    // Draws one renderer into a 100 x 100 image, 10 pixels per unit, world origin in the middle.
    Image DrawAlone(const Renderer& r) {
        Image image(100, 100);
        Raster raster(image);
        // A point lands at column 10x + 50 and row 50 - 10y, since image rows grow downwards:
        // world (1, 1) goes to column 60, row 40.
        RenderFrame frame{raster, Affine2D{10, 0, 0, -10, 50, 50}};
        r.Draw(frame);
        return image;
    }
};

TEST_F(RendererTest, SizeFollowsTheSpriteUntilSet) {
    auto& r = Make("bar").AddComponent<SpriteRenderer>();
    r.SetSprite(Square({3, 0.5f}));
    EXPECT_EQ(r.size(), (Vector2{3, 0.5f}));
    r.SetDrawMode(SpriteDrawMode::Sliced);
    r.SetSize({1.5f, 0.5f});
    r.SetSprite(Square({3, 0.5f}));
    EXPECT_EQ(r.size(), (Vector2{1.5f, 0.5f}));
}

struct ModeCase {
    SpriteDrawMode mode;
    int lastLitColumn;  // of the row through the middle
};

class DrawModeTest : public RendererTest, public ::testing::WithParamInterface<ModeCase> {};

// A 2 x 1 sprite pivoted at its left edge, drawn size 4 x 1: simple ignores the size.
TEST_P(DrawModeTest, DrawnWidth) {
    auto sprite = Square();
    // With the pivot at the left edge the shape starts at column 50 and grows to the right only,
    // so the last lit column tells its width.
    sprite->pivot = {0, 0.5f};
    auto& r = Make("s").AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetDrawMode(GetParam().mode);
    r.SetSize({4, 1});
    Image image = DrawAlone(r);
    int last = -1;
    for (int x = 0; x < 100; ++x) {
        if (image.At(x, 50).a == 255)
            last = x;
    }
    EXPECT_EQ(last, GetParam().lastLitColumn);
}

// Simple keeps the sprite's 2 units, columns 50 to 69; the other two modes fill the 4 units set,
// columns 50 to 89.
INSTANTIATE_TEST_SUITE_P(Modes, DrawModeTest,
                         ::testing::Values(ModeCase{SpriteDrawMode::Simple, 69},
                                           ModeCase{SpriteDrawMode::Sliced, 89},
                                           ModeCase{SpriteDrawMode::Tiled, 89}));

TEST_F(RendererTest, ColourAlphaFlipAndPropertyBlockTint) {
    auto sprite = Square();
    sprite->pivot = {0, 0.5f};
    auto& r = Make("s").AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetColor({1, 0, 0, 0.5f});
    Image image = DrawAlone(r);
    EXPECT_EQ(image.At(60, 50), (Pixel{128, 0, 0, 128}));
    // Mirrored about the pivot, the shape moves from columns 50 to 69 over to 30 to 49, so column
    // 60 empties and column 40 fills.
    r.SetFlipX(true);
    image = DrawAlone(r);
    EXPECT_EQ(image.At(60, 50), Pixel{});
    EXPECT_EQ(image.At(40, 50).a, 128);
    // The block's "_Color" stands in for the material colour, which the renderer's colour multiplies.
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 1, 0, 1});
    r.SetPropertyBlock(block);
    r.SetColor({1, 1, 1, 0.5f});
    image = DrawAlone(r);
    // White at half alpha times the block's opaque green gives half green; the flip set above
    // still holds, hence column 40.
    EXPECT_EQ(image.At(40, 50), (Pixel{0, 128, 0, 128}));
}

TEST_F(RendererTest, LabelIsWrittenInTheMiddleOfTheShape) {
    if (!Font::Default().Loaded())
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    auto sprite = Square({8, 4});
    sprite->label = "BIN";
    sprite->labelColor = Color::black();
    auto& r = Make("bin").AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    Image image = DrawAlone(r);
    int ink = 0, inkOutside = 0;
    for (int y = 30; y < 70; ++y) {
        for (int x = 10; x < 90; ++x) {
            // A dark pixel adds one to the counter its place selects: columns 36 to 64 of rows 41
            // to 59 are the middle, the rest is outside.
            const bool dark = image.At(x, y).r < 128 && image.At(x, y).a == 255;
            (x > 35 && x < 65 && y > 40 && y < 60 ? ink : inkOutside) += dark;
        }
    }
    EXPECT_GT(ink, 20);
    EXPECT_EQ(inkOutside, 0);
}

// A dark shape keeps its fill at the edges; its label sits on a light plate just round the lines.
TEST_F(RendererTest, LabelPlateLiesUnderTheLinesOnly) {
    if (!Font::Default().Loaded())
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    auto sprite = Square({8, 4});
    sprite->color = {0.1f, 0.1f, 0.3f, 1};
    sprite->label = "BIN";
    sprite->labelSize = 1.0f;
    sprite->labelPlate = Color::white();
    auto& r = Make("bin").AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    Image image = DrawAlone(r);
    int light = 0;
    for (int x = 30; x < 70; ++x) light += image.At(x, 44).r > 200;
    EXPECT_GT(light, 15);
    // Near the left, right and top edges the fill's red of 0.1, about 26 of 255, must still show;
    // a white plate reaching there would read far above 60.
    EXPECT_LT(image.At(12, 50).r, 60);
    EXPECT_LT(image.At(87, 50).r, 60);
    EXPECT_LT(image.At(50, 32).r, 60);
}

TEST_F(RendererTest, SharedMaterialReachesEveryRendererUntilOneHasItsOwn) {
    auto shared = std::make_shared<Material>("Paint", Color::red());
    auto& a = Make("a").AddComponent<MeshRenderer>();
    auto& b = Make("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    shared->SetColor(Color::blue());
    EXPECT_EQ(b.sharedMaterial()->GetColor(), Color::blue());
    // Asking for material() leaves this renderer with its own copy, so the colour set here stays
    // off the shared material and later changes to that one no longer reach it.
    a.material().SetColor({1, 1, 1, 0.25f});
    EXPECT_TRUE(a.HasOwnMaterial());
    EXPECT_EQ(a.material().Name(), "Paint (Instance)");
    EXPECT_EQ(shared->GetColor(), Color::blue());
    shared->SetColor(Color::green());
    EXPECT_EQ(a.material().GetColor().a, 0.25f);
    EXPECT_EQ(b.sharedMaterial()->GetColor(), Color::green());
    // Only the copy's own colour shows.
    a.SetMesh(Square());
    Image image = DrawAlone(a);
    // A quarter alpha is 63.75 of 255, rounded to 64.
    EXPECT_EQ(image.At(50, 50).a, 64);
}

TEST_F(RendererTest, MaterialPropertiesAndBlocks) {
    Material m;
    EXPECT_EQ(m.GetColor(), Color::white());
    m.SetColor("_EmissionColor", Color::red());
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    // A name not set reads as white from a material but as clear from a block, so each fallback
    // has its own check.
    EXPECT_EQ(m.GetColor("_Missing"), Color::white());
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(block.GetColor("_Color"), Color::clear());
    block.SetColor("_Color", Color::blue());
    auto& r = Make("r").AddComponent<SpriteRenderer>();
    r.SetPropertyBlock(block);
    MaterialPropertyBlock read;
    r.GetPropertyBlock(read);
    EXPECT_EQ(read, block);
}

}  // namespace
}  // namespace engine
