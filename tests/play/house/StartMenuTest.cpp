// The gameplay scene's start menu, which the house keeps hidden, shown and played through the real pointer
// path: its buttons slide in for 1 s and answer only then; each plays its click, and play slides them out
// and opens the menu's screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HouseFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_GameMananger.h"
#include "game/C_SaundMananger.h"
#include "game/C_StartButton.h"
#include "game/C_StartMananger.h"

namespace {

constexpr size_t kQuit = 0, kMore = 1, kRate = 2, kPlay = 3;

class StartMenuTest : public HouseTest {
protected:
    void Open() {
        PlayIntro();
        menu_ = engine::FindObjectOfType<C_StartMananger>(true);
        ASSERT_NE(menu_, nullptr);
        menu_->sceneObject().SetActive(true);
        menu_->StartGame();
    }
    C_StartButton& button(size_t i) { return *menu_->c_startButton[i]; }
    bool AllAnswer(bool answer) {
        for (const auto& b : menu_->c_startButton)
            if (b->activ() != answer)
                return false;
        return true;
    }
    // The menu click that began playing with the last tap: its slot, or -1.
    int Click() {
        const C_SaundMananger& s = *C_SaundMananger::mc_this;
        if (!s.mh_clickSaund->isPlaying())
            return -1;
        for (size_t i = 0; i < s.m_clickClip.size(); ++i)
            if (s.mh_clickSaund->clip() == s.m_clickClip[i])
                return static_cast<int>(i);
        return -2;
    }
    void Tap(size_t i) {
        C_SaundMananger::mc_this->mh_clickSaund->Stop();
        TapWorld(button(i).transform().position());
    }
    // Buttons 0 to 2 slide along x, the play button along y.
    float Slid(size_t i) {
        const engine::Vector3 p = menu_->mh_button[i]->localPosition();
        return i < 3 ? p.x : p.y;
    }

    C_StartMananger* menu_ = nullptr;
};

TEST_F(StartMenuTest, ButtonsSlideInForASecondAndOnlyThenAnswer) {
    Open();
    EXPECT_TRUE(AllAnswer(false));
    RunFrames(63);
    EXPECT_TRUE(AllAnswer(false));
    Tap(kPlay);
    EXPECT_EQ(Click(), -1);
    EXPECT_TRUE(game().isDoneLoadLevel) << "no screen switch";
    RunFrames(1);
    EXPECT_TRUE(AllAnswer(true));
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Slid(i), 0.0f) << i;
}

TEST_F(StartMenuTest, QuitMoreAndRatePlayTheirClicks) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return AllAnswer(true); }, 100));
    Tap(kQuit);
    EXPECT_EQ(Click(), 1);
    Tap(kMore);
    EXPECT_EQ(Click(), 0);
    Tap(kRate);
    EXPECT_EQ(Click(), 0);
    EXPECT_TRUE(AllAnswer(true));
    EXPECT_TRUE(game().isDoneLoadLevel) << "no screen switch";
}

TEST_F(StartMenuTest, PlaySlidesTheButtonsOutAndOpensTheMenusScreen) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return AllAnswer(true); }, 100));
    Tap(kPlay);
    EXPECT_EQ(Click(), 0);
    EXPECT_TRUE(AllAnswer(false));
    EXPECT_EQ(game().e_level, E_Level::hauseStart);
    EXPECT_FALSE(game().isDoneLoadLevel) << "the screen switch is under way";
    RunFrames(70);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Slid(i), -4.0f) << i;
    EXPECT_TRUE(AllAnswer(false));
}

}  // namespace
