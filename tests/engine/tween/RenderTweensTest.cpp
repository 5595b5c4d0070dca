#include "engine/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class RenderTweensTest : public engine::testing::TestWorld {};

TEST_F(RenderTweensTest, SpriteFadeAndMaterialColour) {
    SpriteRenderer& sprite = Make("Marker").AddComponent<SpriteRenderer>();
    sprite.SetColor({1, 0, 0, 1});
    tween::Fade(sprite, 0.2f, 0.25f);
    auto material = std::make_shared<Material>("Paint", Color(0, 0, 1, 1));
    tween::Color(material, Color::white(), 0.5f);
    RunFrames(16);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.2f);  // start + change * 1, as single precision gives it
    EXPECT_EQ(sprite.color().r, 1.0f);
    material.reset();  // a material that is gone ends its tween quietly
    RunFrames(16);
    EXPECT_EQ(tween::Manager().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
