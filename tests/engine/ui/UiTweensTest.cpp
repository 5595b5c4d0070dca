/*
 * Runs tweens on rectangles, canvas groups, images and sliders and checks the values they leave.
 * Each test builds a panel, starts tweens on it, advances the world with RunFrames and reads the
 * property back.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

class UiTweensTest : public UiFixture {};

TEST_F(UiTweensTest, PanelSlidesAndFadesInUnscaledTime) {
    // Centred at -1260 and 600 high, the panel spans -1560 to -960, just beyond the canvas edge.
    SceneObject& panel = Panel("Panel", {0, -1260}, {1000, 600});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    world().time().scale = 0.0f;
    RectTransform& rt = RectOf(panel);
    tween::AnchorPos(rt, {0, 0}, 0.25f).SetEase(Ease::OutCubic).SetUpdate(true);
    // Delay and fade together take 0.375 s, so the fade outlasts the 0.25 s slide.
    tween::Fade(group, 1.0f, 0.25f).SetUpdate(true).SetDelay(0.125f);
    RunFrames(17);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(0, 0));
    EXPECT_GT(group.alpha(), 0.0f);
    RunFrames(8);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

TEST_F(UiTweensTest, KillCompletingTheRectTweensPlacesThePanel) {
    RectTransform& rt = RectOf(Panel("Panel", {0, 0}, {100, 100}));
    tween::AnchorPosY(rt, -500, 0.175f);
    RunFrames(2);
    // Two frames in, the tween is unfinished; passing true puts it at its end value.
    EXPECT_EQ(tween::Kill(&rt, true), 1);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, -500);
}

TEST_F(UiTweensTest, GraphicFadeAndSliderValue) {
    SceneObject& o = Panel("Bar", {0, 0}, {400, 40});
    Image& image = *o.GetComponent<Image>();
    Slider& slider = o.AddComponent<Slider>();
    tween::Fade(image, 0.0f, 0.25f);
    tween::Value(slider, 0.9f, 0.5f);
    RunFrames(16);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    // The slider's 0.5 s is twice the fade's, hence a second run of equal length.
    RunFrames(16);
    EXPECT_FLOAT_EQ(slider.value(), 0.9f);
}

}  // namespace
}  // namespace engine::ui
