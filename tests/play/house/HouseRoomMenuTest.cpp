// The room menu and the room characters played through the pointer: the arrows, the left column's room
// entries, the over-scroll bounce, the icon pulse and a tap on a room character.
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/C_ButtonHause.h"
#include "game/C_ButtonHauseArrow.h"
#include "game/C_HauseMananger.h"
#include "game/C_Player.h"
#include "game/PlayerData.h"
#include "game/PosRoom.h"
#include "game/RoomUISelect.h"
#include "scenes/game/GameScene.h"

namespace {

class RoomMenuTest : public HouseTest {
protected:
    C_ButtonHause& menu() { return *C_ButtonHause::mc_this; }
    void TapArrow(C_ButtonHauseArrow& arrow) { TapWorld(arrow.transform().position()); }
    bool Enabled(C_ButtonHauseArrow& arrow) {
        return arrow.mh_collider->enabled && arrow.ms_spriteRenderer->color().a == 1.0f;
    }
    // Runs until the menu is at rest again.
    void WaitMove() {
        ASSERT_TRUE(RunUntil([this] { return menu().m_muveRoom; }, 400));
    }
    float HeightOf(int roomMenuId) { return menu().posRoom->poses[static_cast<size_t>(roomMenuId)]; }
};

TEST_F(RoomMenuTest, TheArrowsWalkTheRoomsAndStopAtTheEnds) {
    PlayIntro();
    struct Step {
        bool up;
        int room;
    };
    const std::vector<Step> steps = {{true, 2},  {true, 3},  {true, 4},  {true, 5},
                                     {false, 4}, {false, 3}, {false, 2}, {false, 1}};
    for (const Step& s : steps) {
        TapArrow(s.up ? *menu().c_upButton : *menu().c_downButton);
        EXPECT_EQ(menu()._idRoomButton, s.room);
        EXPECT_EQ(PlayerData::LastPlayRoomId(), s.room);
        WaitMove();
        EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(s.room)) << "room " << s.room;
        EXPECT_EQ(menu().mh_activCircle->parent(), &*menu().mh_circlePoint[static_cast<size_t>(s.room - 1)]);
        EXPECT_EQ(Enabled(*menu().c_upButton), s.room != 5) << "room " << s.room;
        EXPECT_EQ(Enabled(*menu().c_downButton), s.room != 1) << "room " << s.room;
    }
    TapArrow(*menu().c_downButton);  // disabled on the first room
    RunFrames(70);
    EXPECT_EQ(menu()._idRoomButton, 1);
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(1));
}

// A press on a room entry jumps straight there and highlights it; the loft is the top entry.
TEST_F(RoomMenuTest, ARoomEntryJumpsToItsRoom) {
    PlayIntro();
    TapUi("HUD/MenuLeft/Entry_4");
    EXPECT_EQ(menu()._idRoomButton, 4);
    EXPECT_EQ(PlayerData::LastPlayRoomId(), 4);
    WaitMove();
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(4));
    const engine::Transform& column = menu().menuLeft->transform();
    for (int i = 0; i < column.childCount(); ++i) {
        const auto* image = column.GetChild(i).GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite(), i == 1 ? menu().choosedLevelSp : menu().notChoosedLevelSp) << i;
    }
    EXPECT_TRUE(Enabled(*menu().c_downButton));
    EXPECT_TRUE(Enabled(*menu().c_upButton));
    TapUi("HUD/MenuLeft/Entry_1");
    WaitMove();
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(1));
}

// With the over-scroll ids open, the down arrow on the first room goes past it, waits and bounces back;
// the stored room stays the over-scroll id.
TEST_F(RoomMenuTest, OverScrollBouncesBackToTheFirstRoom) {
    PlayIntro();
    menu().fromRoom = 0;
    menu().f_OnOffButton();
    TapArrow(*menu().c_downButton);
    EXPECT_EQ(menu()._idRoomButton, 0);
    RunFrames(65);
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(0)) << "at the over-scroll height";
    RunFrames(40);
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(0)) << "waiting 0.7 s";
    WaitMove();
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(1));
    EXPECT_EQ(menu()._idRoomButton, 1);
    EXPECT_EQ(PlayerData::LastPlayRoomId(), 0);
    EXPECT_EQ(menu().GetRoomName(), "Kitchen");
}

// The scene's first frame, before the house has set its menu up: the first pointer dispatch comes before any
// start step.
struct EarlyPress {
    const char* name;
    bool arrow;  // the up arrow, else the left menu's entry
    int room;    // where the control goes once it answers
};

class FirstFrameTest : public RoomMenuTest, public ::testing::WithParamInterface<EarlyPress> {
protected:
    void SetUp() override {
        RegisterGame();
        world().scenes().LoadScene(scenes::kGameSceneName);
    }
    // Presses where the control stands on screen, shown or not.
    void Press() {
        const EarlyPress c = GetParam();
        if (c.arrow) {
            for (C_ButtonHauseArrow* arrow : engine::FindObjectsOfType<C_ButtonHauseArrow>(true))
                if (arrow->m_direction > 0)
                    TapWorld(arrow->transform().position());
            return;
        }
        for (RoomUISelect* entry : engine::FindObjectsOfType<RoomUISelect>(true))
            if (entry->roomId == c.room)
                finger.Tap(UiScreenPoint(engine::ui::RectOf(entry->sceneObject())));
    }
};

// A press before the menu is live does nothing; once the intro has handed over, the same control answers.
TEST_P(FirstFrameTest, TheRoomControlsWaitForTheHouse) {
    Press();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
    PlayIntro();
    EXPECT_EQ(menu()._idRoomButton, 1);
    EXPECT_EQ(PlayerData::LastPlayRoomId(), -1) << "nothing stored by the early press";
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(1));

    Press();
    EXPECT_EQ(menu()._idRoomButton, GetParam().room);
    WaitMove();
    EXPECT_FLOAT_EQ(menu().mh_room->localPosition().y, HeightOf(GetParam().room));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, FirstFrameTest,
                         ::testing::Values(EarlyPress{"RoomEntry", false, 3}, EarlyPress{"UpArrow", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class PulseTest : public RoomMenuTest {
protected:
    void Seed() override { PlayerData::IsFirstChooseCharacter(false); }
};

// One dirty icon per room pulses while its room character plays; a tap on the character opens that task.
TEST_F(PulseTest, ATapOnTheRoomCharacterOpensThePulsingTask) {
    PlayIntro();
    RunFrames(40);
    C_HauseMananger& hub = *C_HauseMananger::mc_this;
    const auto& dirty = hub.DirtyList(0);
    int pulsing = -1;
    for (size_t i = 0; i < dirty.size(); ++i)
        if (dirty[i]->transform().localScale().x != 1.0f) {
            EXPECT_EQ(pulsing, -1) << "one pulsing icon per room";
            pulsing = static_cast<int>(i);
        }
    ASSERT_EQ(pulsing, 0) << "the first cycle pulses the room's first dirty icon";
    C_Player& kitchen = *hub.c_player[0];
    EXPECT_EQ(kitchen.lastId(), dirty[0]->_idLevel);
    const E_Level expected = dirty[0]->e_level;
    TapWorld(kitchen.transform().position());
    WaitSwitch();
    EXPECT_EQ(game().e_level, expected);
}

}  // namespace
