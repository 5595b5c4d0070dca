// The house view's controls read at the window's size: every text at least 14 px, the room menu's entries
// opaque over the house's wall, and the music and sound switches saying what they switch and when it is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HouseFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainPanel.h"
#include "game/RoomUISelect.h"

namespace {

// Checks what the player can read in the house view by inspecting live objects after the intro,
// without rendering pixels. Font sizes are scaled from the reference screen to the window, entry
// opacity comes from sprite and image alpha together, and the switches are judged by their
// sprite's label before and after a press.
constexpr float kWindowScale = 864.0f / 1920.0f;  // the 486 x 864 window over the reference screen
constexpr float kMinTextPx = 14.0f;

class HudReadTest : public HouseTest {
protected:
    MainPanel& panel() { return *engine::FindObjectsOfType<MainPanel>().front(); }
    const engine::Sprite& Shown(const engine::ui::Button& b) {
        return *b.sceneObject().GetComponent<engine::ui::Image>()->sprite();
    }
};

TEST_F(HudReadTest, EveryTextIsBigEnough) {
    PlayIntro();
    int seen = 0;
    for (const engine::ui::Text* t : engine::FindObjectsOfType<engine::ui::Text>()) {
        // A text with no characters draws nothing, so its size does not matter and it is not
        // counted.
        if (t->text().empty())
            continue;
        ++seen;
        // The scale is 0.45, so font size 32 gives 14.4 px and passes, while 31 gives 13.95 px and
        // fails.
        EXPECT_GE(t->fontSize() * kWindowScale, kMinTextPx) << t->sceneObject().name() << " " << t->text();
    }
    // Without this count the loop would pass on a scene that shows no text.
    EXPECT_GT(seen, 5);
}

TEST_F(HudReadTest, RoomEntriesHideTheWallBehindThem) {
    PlayIntro();
    const auto entries = engine::FindObjectsOfType<RoomUISelect>();
    ASSERT_EQ(entries.size(), 5u);
    for (const RoomUISelect* e : entries) {
        const auto* image = e->sceneObject().GetComponent<engine::ui::Image>();
        ASSERT_TRUE(image && image->sprite());
        // The two alphas multiply, so an opaque sprite under an image at 0.9 gives 0.9 and fails.
        EXPECT_EQ(image->sprite()->color.a * image->color().a, 1.0f) << e->sceneObject().name();
    }
}

TEST_F(HudReadTest, SwitchesSayWhatTheySwitchAndWhenItIsOff) {
    PlayIntro();
    struct Switch {
        engine::ui::Button* button;
        std::string what;
    };
    for (const Switch& s :
         {Switch{panel().musicBtn.get(), "Music"}, Switch{panel().soundBtn.get(), "Sound"}}) {
        const std::string on = Shown(*s.button).label;
        EXPECT_NE(on.find(s.what), std::string::npos) << on;
        s.button->onClick.Invoke();
        RunFrame();
        const std::string off = Shown(*s.button).label;
        EXPECT_NE(off.find(s.what), std::string::npos) << off;
        EXPECT_NE(off.find("off"), std::string::npos) << off;
        EXPECT_EQ(on.find("off"), std::string::npos) << on;
        // The second press must bring back the first label exactly.
        s.button->onClick.Invoke();
        RunFrame();
        EXPECT_EQ(Shown(*s.button).label, on);
    }
}

}  // namespace
