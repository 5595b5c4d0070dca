#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_ShoesMananger.h"
#include "levels/dragdrop/C_ShoesMover.h"

namespace {

class ShoesPlay : public DragPlayTest {
protected:
    engine::Ref<C_ShoesMananger> shoes;
    TaskSounds sounds;

    void Enter() {
        StartHouse(RoomId::Room);
        EnterTask(E_Level::shoes);
        shoes = engine::Ref<C_ShoesMananger>(&manager<C_ShoesMananger>(E_Level::shoes));
    }
    C_ShoesMover& shoe(size_t i) { return *shoes->c_shoesMover.at(i); }
    // The rack's pairs: each on a candidate position of its own, its markers with it, and in every pair the
    // left shoe's place left of the right shoe's on the same tier.
    std::vector<engine::Vector3> ExpectPlacesDealt() {
        EXPECT_EQ(shoes->c_shoesMover.size(), shoes->mh_targetTransform.size() * 2);
        for (size_t i = 0; i + 1 < shoes->c_shoesMover.size(); i += 2) {
            const engine::Vector3 left = shoe(i).c_target->mh_target->transform().position();
            const engine::Vector3 right = shoe(i + 1).c_target->mh_target->transform().position();
            EXPECT_LT(left.x, right.x) << shoe(i).sceneObject().name();
            EXPECT_FLOAT_EQ(left.y, right.y) << shoe(i).sceneObject().name();
        }
        std::vector<engine::Vector3> at;
        std::set<std::pair<float, float>> distinct;
        for (const auto& place : shoes->mh_targetTransform) {
            const engine::Vector3 p = place->localPosition();
            bool candidate = false;
            for (const engine::Vector3& c : shoes->_targetPos) candidate = candidate || c == p;
            EXPECT_TRUE(candidate) << place->sceneObject().name();
            distinct.insert({p.x, p.y});
            at.push_back(p);
        }
        EXPECT_EQ(distinct.size(), shoes->mh_targetTransform.size());
        return at;
    }
    // A slow drag and its release, the task sounds sampled every frame up to a second after the release
    // (the pick-up sound has ended by the release).
    void DropAt(const C_ShoesMover& s, engine::Vector3 at) {
        ASSERT_TRUE(RunUntil([&s] { return s._activ; }, 300));
        constexpr int kMoveFrames = 30;
        sounds.started.clear();
        sounds.Sample();
        const engine::Vector3 from = s.transform().position();
        finger.PressAt(from);
        sounds.Sample();
        for (int i = 1; i <= kMoveFrames; ++i) {
            const float t = static_cast<float>(i) / kMoveFrames;
            finger.MoveToWorld({from.x + (at.x - from.x) * t, from.y + (at.y - from.y) * t, 0.0f});
            sounds.Sample();
        }
        finger.Release();
        sounds.Sample();
        for (int i = 0; i < 64; ++i) {
            RunFrame();
            sounds.Sample();
        }
    }
};

TEST_F(ShoesPlay, EveryShoeOnItsOwnPlaceWins) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(shoes->c_shoesMover.size(), 6u);
    EXPECT_EQ(shoes->_count, 6);
    ExpectPlacesDealt();
    std::set<const engine::Transform*> starts;
    for (const auto& s : shoes->c_shoesMover) starts.insert(s->transform().parent());
    EXPECT_EQ(starts.size(), 6u);

    // Beside every place: the drop sound, then the return.
    C_ShoesMover& first = shoe(0);
    DropAt(first, {0.0f, -1.5f, 0.0f});
    const std::string drop = TaskSounds::NameOf(SoundDefine::ShoeDrop);
    EXPECT_EQ(sounds.started, (std::vector<std::string>{"TakeItems", drop, "ReturnItem"}));
    EXPECT_EQ(first.transform().localScale(), first.firstScale);
    ExpectNear(first.transform().localPosition(), {0.0f, 0.0f, 0.0f});
    // On another shoe's place: back as well.
    DropAt(first, shoe(1).c_target->mh_target->transform().position());
    EXPECT_EQ(sounds.Count("ReturnItem"), 1);
    EXPECT_EQ(shoes->_count, 6);
    // On its own place: the drop sound, then the stars; it lands where its marker stands.
    const engine::Vector3 spot = first.c_target->mh_target->transform().position();
    DropAt(first, spot);
    EXPECT_EQ(sounds.started, (std::vector<std::string>{"TakeItems", drop, "Magic_7"}));
    EXPECT_EQ(shoes->_count, 5);
    EXPECT_EQ(first._pos, spot);
    ExpectNear(first.transform().position(), spot);

    for (size_t i = 1; i < shoes->c_shoesMover.size(); ++i)
        PlaceCounted(shoe(i), [this] { return shoes ? shoes->_count : -1; });
    WaitWin(E_Level::shoes);
    ExpectWon(E_Level::shoes, stars);
}

// Leaving and coming back deals the rack anew; each shoe still finds its own place where it now stands.
TEST_F(ShoesPlay, RackPlacesAreDealtAnewOnEveryEntry) {
    Enter();
    PlaceCounted(shoe(2), [this] { return shoes->_count; });
    const std::vector<engine::Vector3> before = ExpectPlacesDealt();
    bool moved = false;
    for (int run = 0; run < 3 && !moved; ++run) {
        LeaveTask();
        EnterTask(E_Level::shoes);
        ASSERT_TRUE(shoes);
        EXPECT_EQ(shoes->_count, 6);
        EXPECT_FALSE(shoe(2).placing());
        moved = ExpectPlacesDealt() != before;
    }
    EXPECT_TRUE(moved);
    for (size_t i = 0; i < shoes->c_shoesMover.size(); ++i) {
        const engine::Vector3 place = shoes->mh_targetTransform[i / 2]->position();
        const engine::Vector3 spot = shoe(i).c_target->mh_target->transform().position();
        EXPECT_FLOAT_EQ(spot.y, place.y);
        PlaceCounted(shoe(i), [this] { return shoes ? shoes->_count : -1; });
    }
}

TEST_F(ShoesPlay, OnlyTheLastShoeWins) {
    Enter();
    ExpectWonByTheLast(E_Level::shoes, 6, [this](size_t i) {
        PlaceCounted(shoe(i), [this] { return shoes ? shoes->_count : -1; });
    });
}

}  // namespace
