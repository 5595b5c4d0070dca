/*
 * Shows that an image list moves to its next sprite each time its object is switched on, starting
 * with the first on creation and going back to it after the last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ShowImageList.h"

namespace {

class ShowImageListTest : public engine::testing::TestWorld {};

TEST_F(ShowImageListTest, EachShowingTakesTheNextSpriteAndWrapsAround) {
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = "Tip" + std::to_string(i);
        sprites.push_back(s);
    }
    // The sprites are assigned while the template builds the object, so the first showing already
    // has a list to take Tip0 from.
    auto t = std::make_shared<engine::Template>("Tips", [sprites](engine::SceneObject& root) {
        root.UseTransform<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::Image>();
        root.AddComponent<ShowImageList>().sprites = sprites;
    });
    engine::SceneObject& o = engine::Instantiate(t);
    auto& image = *o.GetComponent<engine::ui::Image>();
    std::vector<std::string> shown{image.sprite()->name};
    // Switching off and on counts as one showing: three rounds give Tip1, Tip2 and Tip0 again.
    for (int i = 0; i < 3; ++i) {
        o.SetActive(false);
        o.SetActive(true);
        shown.push_back(image.sprite()->name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Tip0", "Tip1", "Tip2", "Tip0"}));
}

}  // namespace
