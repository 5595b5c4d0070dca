/*
 * Drives the colour, sprite size, property block, number text and jump helpers against real
 * renderer and text components, and checks what each leaves behind. The component tests share an
 * engine world: they build objects with Make, call a helper and, for tweens, step frames until the
 * effect has settled. Stopping part-way as well as at the end shows that a tween moves gradually
 * instead of jumping. Number formatting and jump arithmetic need no world, so they use plain
 * tests.
 */
#include <gtest/gtest.h>

#include "Base/ColorExtend.h"
#include "Base/JumpData.h"
#include "Base/MaterialPropertyBlockExtend.h"
#include "Base/SpriteRendererExtend.h"
#include "Base/TextExtension.h"
#include "Base/VectorExtend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace {

using Base::ColorExtend;
using engine::Color;
using engine::SceneObject;

class RendererHelpersTest : public engine::testing::TestWorld {};

// The red reaches b only through the material it shares with a, so the value SetAlpha returns, (1,
// 0, 0, 0.5), combines that red with the new alpha. SetAlpha must give b its own material first,
// or the shared alpha would drop from 1 to 0.5 for a as well.
TEST_F(RendererHelpersTest, MeshColourGoesToTheSharedMaterialAlphaToAnOwnCopy) {
    auto shared = std::make_shared<engine::Material>("Shared");
    auto& a = Make("A").AddComponent<engine::MeshRenderer>();
    auto& b = Make("B").AddComponent<engine::MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    ColorExtend::SetColor(a, Color::red());
    EXPECT_EQ(shared->GetColor(), Color::red());
    EXPECT_EQ(ColorExtend::SetAlpha(b, 0.5f), Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(b.HasOwnMaterial());
    EXPECT_EQ(shared->GetColor().a, 1.0f);
}

TEST_F(RendererHelpersTest, GradientTweenColoursTheRenderersOwnMaterial) {
    auto shared = std::make_shared<engine::Material>("Shared");
    auto& r = Make("R").AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterial(shared);
    const engine::Gradient gradient({{Color::black(), 0.0f}, {Color::white(), 1.0f}},
                                    {{1.0f, 0.0f}, {1.0f, 1.0f}});
    // The call returns the gradient's colour at its start, black at key 0, before a frame has run.
    EXPECT_EQ(ColorExtend::DOColor(r, gradient, 0.25f, 0.0f, 1.0f), Color::black());
    RunFrames(20);
    EXPECT_EQ(r.material().GetColor(), Color::white());
    EXPECT_EQ(shared->GetColor(), Color::white());  // the shared one was never touched
    // Recolouring the shared material afterwards proves the renderer holds a separate copy: it
    // stays white while the shared one turns red.
    shared->SetColor(Color::red());
    EXPECT_EQ(r.material().GetColor(), Color::white());
}

// A width set on a fresh renderer turns it tiled, while setting both sizes makes it sliced. The
// later height change keeps sliced mode and the width of 2.
TEST_F(RendererHelpersTest, SpriteSizesSwitchTheDrawMode) {
    auto& r = Make("S").AddComponent<engine::SpriteRenderer>();
    Base::SpriteRendererExtend::SetSizeX(r, 3.0f);
    EXPECT_EQ(r.drawMode(), engine::SpriteDrawMode::Tiled);
    EXPECT_EQ(r.size().x, 3.0f);
    Base::SpriteRendererExtend::SetSize(r, 2.0f, 4.0f);
    EXPECT_EQ(r.drawMode(), engine::SpriteDrawMode::Sliced);
    Base::SpriteRendererExtend::SetSizeY(r, 5.0f);
    EXPECT_EQ(r.drawMode(), engine::SpriteDrawMode::Sliced);  // only a simple renderer turns tiled
    EXPECT_EQ(r.size(), engine::Vector2(2.0f, 5.0f));
}

TEST_F(RendererHelpersTest, PropertyBlockTweenEndsOnTheTargetColour) {
    auto& r = Make("S").AddComponent<engine::SpriteRenderer>();
    Base::MaterialPropertyBlockExtend::DOColorBlock(r, "_Color", Color::black(), Color::green(), 0.25f);
    // Two frames fall inside the 0.25 second tween, so green must lie strictly between 0 and 1.
    RunFrames(2);
    engine::MaterialPropertyBlock block;
    r.GetPropertyBlock(block);
    EXPECT_GT(block.GetColor("_Color").g, 0.0f);
    EXPECT_LT(block.GetColor("_Color").g, 1.0f);
    RunFrames(20);
    r.GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), Color::green());
}

// The callback belongs to the end of the bounce, not of the count: after 43 frames the text reads
// 120 but done is still false. The scale must be back at one when it fires.
TEST_F(RendererHelpersTest, NumbersCountUpThenBounce) {
    auto& text = Make("Score").AddComponent<engine::ui::Text>();
    bool done = false;
    Base::TextExtension::DONumber(&text, 0.0f, 120.0f, [&done] { done = true; });
    RunFrames(3);
    EXPECT_NE(text.text(), "120");
    RunFrames(40);
    EXPECT_EQ(text.text(), "120");
    EXPECT_FALSE(done);  // the bounce is still running
    EXPECT_TRUE(RunUntil([&done] { return done; }, 40));
    EXPECT_EQ(text.transform().localScale(), engine::Vector3::one());
    Base::TextExtension::DONumber(nullptr, 0.0f, 1.0f);  // nothing to count
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A negative value that rounds to
// zero loses its sign: -0.2 gives 0.
TEST(TextExtensionTest, Formats) {
    EXPECT_EQ(Base::TextExtension::FormatNumber(2.5f, "#0"), "3");
    EXPECT_EQ(Base::TextExtension::FormatNumber(-2.5f, "#0"), "-3");
    EXPECT_EQ(Base::TextExtension::FormatNumber(1.25f, "#0.0"), "1.3");
    EXPECT_EQ(Base::TextExtension::FormatNumber(-0.2f, "#0"), "0");
    EXPECT_EQ(Base::TextExtension::FormatNumber(3.14159f, "0.00"), "3.14");
}

// Displacement is v·t + a·t²/2. At t = 1, x is 2 and y is 10 - 5 = 5.
TEST(JumpDataTest, DisplacementUnderConstantAcceleration) {
    const Base::JumpData3D jump({0, -10, 0}, {2, 10, 0});
    const engine::Vector3 at = Base::JumpDataExtend::GetPositionAtTime(jump, 1.0f);
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 5.0f);
    const Base::JumpData flat(9.8f, 3.0f);
    EXPECT_EQ(flat.gravity, 9.8f);
    EXPECT_EQ(flat.initialVelocity, 3.0f);
    EXPECT_EQ(Base::VectorExtend::Multi(engine::Vector3(1, 2, 3), 2, 3, 4), engine::Vector3(2, 6, 12));
}

}  // namespace
