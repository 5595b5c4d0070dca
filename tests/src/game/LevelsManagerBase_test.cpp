#include <gtest/gtest.h>

#include "../analytics/FirebaseFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/C_ReturnButton.h"
#include "game/LevelsManagerBase.h"
#include "game/PlayerData.h"

namespace {

class DoneTask : public LevelsManagerBase {
public:
    using LevelsManagerBase::OnDoneLevel;
};

// The in-task return button the completion step slides out.
void MakeReturnButton() {
    engine::SceneObject& button = engine::CreateObject("ReturnButton");
    engine::ui::RectTransform& rect = button.UseTransform<engine::ui::RectTransform>();
    C_ReturnButton& r = engine::CreateObject("ReturnButtonHolder").AddComponent<C_ReturnButton>();
    r.btnReturn = engine::Ref<engine::ui::RectTransform>(rect);
    r.f_Init();
}

class LevelBaseTest : public engine::testing::TestWorld {
protected:
    DoneTask& MakeTask(E_Level level) {
        DoneTask& t = Make("Task").AddComponent<DoneTask>();
        t.eLevel = level;
        return t;
    }
};

// The completion step runs in a fixed order and each step needs its scene object: a missing one ends the
// step there, leaving the later ones undone.
TEST_F(LevelBaseTest, MissingReturnButtonEndsTheStepBeforeAnythingIsStored) {
    DoneTask& task = MakeTask(E_Level::bed);
    EXPECT_THROW(task.OnDoneLevel(), engine::NullRefError);
    EXPECT_FALSE(PlayerData::IsDoneLevel(E_Level::bed));
    EXPECT_FALSE(log.Contains("[Firebase]"));
}

TEST_F(LevelBaseTest, WithoutTheHudTheLevelIsStoredButNoStarIsAdded) {
    MakeReturnButton();
    DoneTask& task = MakeTask(E_Level::tableKithen);
    EXPECT_THROW(task.OnDoneLevel(), engine::NullRefError);
    EXPECT_TRUE(log.Contains("[Firebase] NULL"));  // analytics has no service here and drops the report
    EXPECT_EQ(engine::prefs().GetInt("done_level_tableKithen"), 1);
    EXPECT_EQ(PlayerData::StarAmount(), 0);
}

// The level-complete report that reaches analytics: the SDK's standard level event with the task's name.
class LevelReportTest : public FirebaseFixture {};

TEST_F(LevelReportTest, TheCompletionStepReportsTheTasksName) {
    StartAll();
    MakeReturnButton();
    DoneTask& task = Make("Task").AddComponent<DoneTask>();
    task.eLevel = E_Level::tableKithen;
    const size_t before = firebase::analytics::sim::Events().size();
    EXPECT_THROW(task.OnDoneLevel(), engine::NullRefError);  // no HUD for the star
    const auto events = firebase::analytics::sim::Events();
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().name, "level_up");
    ASSERT_EQ(events.back().parameters.size(), 2u);
    EXPECT_EQ(events.back().parameters[0].name, "character");
    EXPECT_EQ(events.back().parameters[0].value, firebase::analytics::Value(std::string()));
    EXPECT_EQ(events.back().parameters[1].name, "level");
    EXPECT_EQ(events.back().parameters[1].value, firebase::analytics::Value(std::string("tableKithen")));
}

}  // namespace
