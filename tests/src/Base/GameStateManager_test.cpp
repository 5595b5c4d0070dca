// The game-state machine's transitions, announcements, forced Main, Pause and the listener.
#include <gtest/gtest.h>

#include "Base/GameStateListener.h"
#include "Base/GameStateManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace Base {
namespace {

// One announcement in a form that can be compared; the defaulted equality lets whole vectors be
// checked for content and order at once.
struct Change {
    GameState current, last;
    int data;  // -1 when none
    bool operator==(const Change&) const = default;
};

class GameStateManagerTest : public engine::testing::TestWorld {
protected:
    void SetUp() override {
        // Transitions throw unless a machine exists in the world, so one is made before any test
        // body runs.
        Make("states").AddComponent<GameStateManager>();
        GameStateManager::OnGameStateChanged += [this](GameState c, GameState l, std::any d) {
            // The cast throws for data that is not an int, so these tests pass only ints, and
            // never -1, which stands for no data.
            changes.push_back({c, l, d.has_value() ? std::any_cast<int>(d) : -1});
        };
    }
    // The event is static and outlives the fixture; without Clear, later tests would call a
    // handler holding a dead this.
    void TearDown() override { GameStateManager::OnGameStateChanged.Clear(); }
    std::vector<Change> changes;
};

TEST_F(GameStateManagerTest, ReadyThenPlayAnnouncesBothAndLogsThem) {
    GameStateManager::Ready();
    GameStateManager::Play(7);
    EXPECT_EQ(changes, (std::vector<Change>{{GameState::Ready, GameState::None, -1},
                                            {GameState::Play, GameState::Ready, 7}}));
    EXPECT_TRUE(log.Contains("StateChanged: Ready --> Play"));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    EXPECT_EQ(GameStateManager::Last(), GameState::Ready);
}

// Play(2) while already in Play announces nothing but replaces the stored 1. Pause takes no data
// of its own and passes on what is stored, so its announcement carries 2.
TEST_F(GameStateManagerTest, RepeatingAStateOnlyReplacesItsData) {
    GameStateManager::Play(1);
    GameStateManager::Play(2);
    GameStateManager::Pause();
    EXPECT_EQ(changes, (std::vector<Change>{{GameState::Play, GameState::None, 1},
                                            {GameState::Pause, GameState::Play, 2}}));
}

TEST_F(GameStateManagerTest, ForcedMainPassesThroughNone) {
    GameStateManager::Main(false);
    // Drops the announcement of the first Main, leaving only what the forced one raises.
    changes.clear();
    // A plain repeat of Main would announce nothing. Forcing goes to None first, without data, and
    // then back to Main with the 3, so handlers see a real change.
    GameStateManager::Main(true, 3);
    EXPECT_EQ(changes, (std::vector<Change>{{GameState::None, GameState::Main, -1},
                                            {GameState::Main, GameState::None, 3}}));
}

TEST_F(GameStateManagerTest, ReviceChoosesItsState) {
    GameStateManager::Revice(true);
    GameStateManager::Revice(false);
    EXPECT_EQ(changes.back().current, GameState::ReviceContinue);
    EXPECT_EQ(changes.front().current, GameState::ReviceCheckPoint);
}

TEST_F(GameStateManagerTest, ASecondMachineDestroysItselfAndTheStateIsKept) {
    GameStateManager::Play(4);
    GameStateManager* first = engine::FindObjectOfType<GameStateManager>();
    // The Ref turns false once its object is destroyed, so it can be tested after the frame where
    // a plain reference would dangle.
    engine::Ref<engine::SceneObject> second(&Make("second"));
    second->AddComponent<GameStateManager>();
    RunFrame();
    EXPECT_FALSE(second) << "the second machine's object is gone";
    ASSERT_EQ(engine::FindObjectsOfType<GameStateManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectOfType<GameStateManager>(), first);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    // The last state is still Play and the vector holds no extra entry, so the second machine
    // neither reset the state nor announced anything.
    GameStateManager::Complete();
    EXPECT_EQ(changes, (std::vector<Change>{{GameState::Play, GameState::None, 4},
                                            {GameState::Complete, GameState::Play, -1}}));
}

TEST_F(GameStateManagerTest, ListenerFiresOnItsStateAlsoWhileDisabledUntilToldNotTo) {
    auto& listener = Make("listener").AddComponent<GameStateListener>();
    listener.state = GameState::Complete;
    int fired = 0;
    listener.onStateChanged += [&] { ++fired; };
    // listeningOnDisable is on by default, so the disabled listener still fires for Complete.
    listener.SetEnabled(false);
    GameStateManager::Complete();
    EXPECT_EQ(fired, 1);
    listener.listeningOnDisable = false;
    // Leaving Complete first is necessary, since repeating the same state raises no announcement
    // and the check would prove nothing.
    GameStateManager::Play();
    GameStateManager::Complete();
    EXPECT_EQ(fired, 1);
    // With listeningOnDisable still off, being enabled is enough to fire again.
    listener.SetEnabled(true);
    GameStateManager::Play();
    GameStateManager::Complete();
    EXPECT_EQ(fired, 2);
}

// Uses a bare world instead of the fixture, whose SetUp would add a machine. Without one the state
// reads as None and Pause does nothing, while the other transitions and Last throw.
TEST(GameStateManagerMissing, TransitionsNeedAMachineButPauseAndCurrentStateDoNot) {
    engine::testing::ScopedWorld world;
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    EXPECT_NO_THROW(GameStateManager::Pause());
    EXPECT_THROW(GameStateManager::Play(), std::runtime_error);
    EXPECT_THROW(GameStateManager::Main(true), std::runtime_error);
    EXPECT_THROW((void)GameStateManager::Last(), std::runtime_error);
}

}  // namespace
}  // namespace Base
