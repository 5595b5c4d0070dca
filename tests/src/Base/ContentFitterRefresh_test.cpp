/*
 * Checks that a panel fitted to its text widens as soon as the text changes, without another
 * frame.
 */
#include "Base/ContentFitterRefresh.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Text.h"

namespace {

class ContentFitterRefreshTest : public engine::testing::TestWorld {};

TEST_F(ContentFitterRefreshTest, ATextChangeResizesItsFittedPanel) {
    engine::SceneObject& canvas = Make("Canvas");
    canvas.UseTransform<engine::ui::RectTransform>().SetSizeDelta({1080, 1920});
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& label = canvas.CreateChild("Label");
    auto& rect = label.UseTransform<engine::ui::RectTransform>();
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetText("Hi");
    auto& fitter = label.AddComponent<engine::ui::ContentSizeFitter>();
    fitter.horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& refresh = label.AddComponent<Base::ContentFitterRefresh>();
    // Only the text is assigned; rectTransform is left for the component to fill in by itself.
    refresh.contentText = engine::Ref<engine::ui::Text>(&text);
    // The first frame lets the component find the RectTransform on its own object and the fitter
    // settle the starting width.
    RunFrame();
    EXPECT_EQ(refresh.rectTransform.get(), &rect);
    const float before = rect.rect().width;
    text.SetText("A much longer line of text");
    // No frame runs after SetText, so the new width must already be in place when rect() is read.
    EXPECT_GT(rect.rect().width, before);
}

}  // namespace
