// The window and mirror tasks played in the "Game" scene through the real pointer path: from the house
// icon, washing and wiping, to the win and back to the house.
#include <gtest/gtest.h>

#include <ostream>

#include <any>
#include <string>
#include <vector>

#include "data/EventDispatcherExtension.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TestWorld.h"
#include "game/C_Arrows.h"
#include "game/C_DoneRoom.h"
#include "game/C_GameMananger.h"
#include "game/C_Level.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/C_SaundMananger.h"
#include "game/C_StartAndEndHause.h"
#include "game/LevelPool.h"
#include "game/PlayerData.h"
#include "levels/cleaning/WashBubble.h"
#include "levels/cleaning/WashManager.h"
#include "levels/cleaning/WashingTool.h"
#include "levels/cleaning/WipingRag.h"
#include "scenes/RegisterAll.h"
#include "scenes/game/GameScene.h"

namespace {

// Records the names of OnClick posts.
class ClickLog : public engine::Behaviour {
public:
    std::vector<std::string> names;
    void OnEnable() override {
        Base::EventDispatcherExtension::RegisterListener(this, Base::EventID::OnClick,
                                                         engine::Bind(this, &ClickLog::OnClick));
    }
    void OnClick(engine::Component*, std::any param) { names.push_back(std::any_cast<std::string>(param)); }
};

struct PlayCase {
    const char* name;
    E_Level level;
    std::vector<std::string> clicks;  // the level's own OnClick posts over one play-through

    friend void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }
};

class WashPlayTest : public engine::testing::TestWorld, public ::testing::WithParamInterface<PlayCase> {
protected:
    void SetUp() override {
        scenes::RegisterAll(world());
        // The house opens on the room of the task.
        PlayerData::LastPlayRoomId(RoomOf(GetParam().level) + 1);
        world().scenes().LoadScene(scenes::kGameSceneName);
        RunFrame();
        clicks = &engine::CreateObject("Clicks").AddComponent<ClickLog>();
    }

    C_GameMananger& game() { return *C_GameMananger::mc_this; }
    C_Level& icon(E_Level task) {
        for (C_Level* level : engine::FindObjectsOfType<C_Level>(true))
            if (level->e_level == task)
                return *level;
        throw std::runtime_error("no icon for " + Name(task));
    }
    void WaitSwitch(int maxFrames = 3000) {
        ASSERT_TRUE(RunUntil(
            [this] {
                return game().isDoneLoadLevel && C_DoneRoom::m_doneWorkRoom &&
                       !C_Preloader::mc_this->blur->sceneObject().activeSelf();
            },
            maxFrames));
    }

    // From the house, ready for taps, through the task's icon into the task.
    void EnterFromIcon(E_Level task) {
        ASSERT_TRUE(RunUntil(
            [] { return C_StartAndEndHause::mc_this && C_StartAndEndHause::mc_this->doneLoad; }, 1000));
        WaitSwitch();
        ASSERT_FALSE(icon(task).clean());
        finger.TapAt(icon(task).transform().position());
        WaitSwitch();
        ASSERT_EQ(game().e_level, task);
        engine::SceneObject* level = game().levelPool->Find(task).get();
        ASSERT_NE(level, nullptr);
        manager = level->GetComponentInChildren<WashManager>();
        tool = level->GetComponentInChildren<WashingTool>();
        rag = level->GetComponentInChildren<WipingRag>();
    }
    // Scrubs over the dirt spots in turn until the bar is full, then lets go; waits for the rag.
    void Wash() {
        const int n = manager->rules().bubblesToWash;
        ASSERT_TRUE(RunUntil([this] { return tool->_activ; }));
        finger.PressAt(tool->transform().position());
        for (int frame = 0; tool->_count < n && frame < 600; ++frame)
            finger.MoveToWorld(manager->mh_mud[static_cast<size_t>(frame / 3 % 4)]->transform().position());
        ASSERT_EQ(tool->_count, n);
        finger.Release();
        ASSERT_TRUE(RunUntil([this] { return rag->_activ; }, 300));
        finger.PressAt(rag->transform().position());
    }
    // Rubs bubble after bubble with the rag held until `left` are still to wipe.
    void Wipe(int left) {
        for (int frame = 0; manager->_count > left && frame < 1000; ++frame) {
            engine::Vector3 target = rag->transform().position();
            for (auto& bubble : tool->c_buble)
                if (!bubble->counted()) {
                    target = bubble->transform().position();
                    break;
                }
            finger.MoveToWorld(target);
        }
        ASSERT_LE(manager->_count, left);
    }
    void BackToTheHouse() {
        ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 1200));
        WaitSwitch();
    }

    engine::testing::Finger finger{world()};
    ClickLog* clicks = nullptr;
    WashManager* manager = nullptr;
    WashingTool* tool = nullptr;
    WipingRag* rag = nullptr;
};

TEST_P(WashPlayTest, FromTheIconThroughWashingAndWipingToTheWin) {
    const E_Level task = GetParam().level;
    const int stars = PlayerData::StarAmount();
    EnterFromIcon(task);
    Wash();
    Wipe(0);
    EXPECT_FALSE(rag->_activ);
    EXPECT_FALSE(C_SaundMananger::mc_this->mh_LevelsSaundLong_0->isPlaying()) << "the loop sound stops";
    EXPECT_TRUE(PlayerData::IsDoneLevel(task));
    EXPECT_EQ(engine::prefs().GetInt(PlayerData::DoneLevelKey(task)), 1);
    finger.Release();

    // The celebration, then back to the house with the icon clean and one star more.
    BackToTheHouse();
    EXPECT_TRUE(icon(task).clean());
    EXPECT_EQ(PlayerData::StarAmount(), stars + 1);
    EXPECT_EQ(game().levelPool->Find(task).get(), nullptr) << "a won task's object is gone";
    EXPECT_EQ(clicks->names, GetParam().clicks);
}

// The rag is let go just before the last bubble and taken again during its way back: the last wipe
// completes the level before that return ends.
TEST_P(WashPlayTest, TheHintArrowOutlivesAReturnThatEndsAfterTheWin) {
    EnterFromIcon(GetParam().level);
    Wash();
    Wipe(1);
    finger.Release();
    finger.PressAt(rag->transform().position());
    Wipe(0);
    ASSERT_FALSE(rag->_activ);
    finger.Release();
    RunFrames(40);  // the return has ended
    BackToTheHouse();
    ASSERT_TRUE(C_Arrows::mc_this->mh_arrow[0]) << "the arrow went with the won task's object";
    EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->parent(), C_Arrows::mc_this->mh_parentStart.get());
}

INSTANTIATE_TEST_SUITE_P(Levels, WashPlayTest,
                         ::testing::Values(PlayCase{"Window", E_Level::window, {"washing_window"}},
                                           PlayCase{"Mirror", E_Level::mirror, {}}),
                         [](const ::testing::TestParamInfo<PlayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
