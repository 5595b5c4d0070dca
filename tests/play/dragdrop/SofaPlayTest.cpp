#include <gtest/gtest.h>

#include <vector>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_Arrows.h"
#include "game/PlayerData.h"
#include "levels/dragdrop/C_SofaMananger.h"
#include "levels/dragdrop/C_ToyMover.h"

namespace {

class SofaPlay : public DragPlayTest {
protected:
    engine::Ref<C_SofaMananger> sofa;
    TaskSounds sounds;

    void Enter() {
        StartHouse(RoomId::Room);
        EnterTask(E_Level::sofa);
        sofa = engine::Ref<C_SofaMananger>(&manager<C_SofaMananger>(E_Level::sofa));
    }
    C_ToyMover& toy(size_t i) { return *sofa->c_toyMover.at(i); }
    engine::Vector3 BoxOf(const C_ToyMover& t) const { return t.mh_targetParent->transform().position(); }
    engine::Vector3 OtherBox(const C_ToyMover& t) const {
        for (const auto& box : sofa->mh_box)
            if (&box->sceneObject() != t.mh_targetParent.get())
                return box->position();
        return {};
    }
    // Drags the toy to `at`, sampling the task sounds through the release and a frame after it.
    void DropAt(const C_ToyMover& t, engine::Vector3 at) {
        ASSERT_TRUE(RunUntil([&t] { return t._activ; }, 300)) << t.sceneObject().name();
        sounds.started.clear();
        finger.PressAt(t.transform().position());
        finger.Hold(30);  // the pick-up sound ends
        sounds.Sample();
        finger.MoveToWorld({at.x, at.y, 0.0f});
        finger.Release();
        sounds.Sample();
    }
    void Place(const C_ToyMover& t) {
        const int before = sofa->_count;
        DropAt(t, BoxOf(t));
        ASSERT_TRUE(RunUntil([this, before] { return !sofa || sofa->_count < before; }, 300));
    }
};

TEST_F(SofaPlay, EveryToyInItsBoxWinsAndTheBoxesLeave) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(sofa->c_toyMover.size(), 6u);
    EXPECT_EQ(sofa->_count, 6);
    for (size_t k = 0; k < sofa->mh_box.size(); ++k)
        EXPECT_FLOAT_EQ(sofa->mh_box[k]->localPosition().x, sofa->ac_boxMove[k].Evaluate(1.0f));
    for (size_t i = 0; i < sofa->c_toyMover.size(); ++i)
        EXPECT_EQ(toy(i).transform().parent(), &toy(i).mh_startParent->transform());

    // Held: enlarged, at depth -4, the hint arrow over its own box.
    C_ToyMover& first = toy(0);
    ASSERT_TRUE(RunUntil([&first] { return first._activ; }, 300));
    finger.PressAt(first.transform().position());
    finger.MoveToWorld({0.0f, -1.0f, 0.0f});
    EXPECT_EQ(first.transform().localScale(), first.firstScale * 1.5f);
    EXPECT_FLOAT_EQ(first.transform().position().z, -4.0f);
    EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->parent(), &first.mh_targetParent->transform());
    finger.Release();
    EXPECT_NE(C_Arrows::mc_this->mh_arrow[0]->parent(), &first.mh_targetParent->transform());
    ASSERT_TRUE(RunUntil([&first] { return first._activ; }, 300));
    ExpectNear(first.transform().localPosition(), {0.0f, 0.0f, 0.0f});

    // The first, second and third toys placed land 0.001, 0.002 and 0.003 above their curves' ends, in
    // single precision, whichever box they go to.
    std::vector<float> ends;
    for (const auto& t : sofa->c_toyMover) ends.push_back(t->ac_usedZ.Evaluate(1.0f));
    float step = 0.0f;
    for (size_t i = 0; i < sofa->c_toyMover.size() && sofa; ++i) {
        Place(toy(i));
        step += 0.001f;
        if (!sofa || sofa->_count == 0)
            break;
        EXPECT_EQ(toy(i).transform().parent(), &toy(i).mh_targetParent->transform());
        EXPECT_EQ(toy(i).transform().localPosition().z, ends[i] + step) << i;
        EXPECT_EQ(sofa->z, step);
    }
    ASSERT_TRUE(RunUntil(
        [this] { return !sofa || sofa->mh_box[0]->localPosition().x <= sofa->ac_boxMove[0].Evaluate(0.0f); },
        200));
    WaitWin(E_Level::sofa);
    ExpectWon(E_Level::sofa, stars);
}

// A toy let go over the other box is a wrong item; over the bare floor, where no ray meets anything, it
// only returns.
TEST_F(SofaPlay, WrongBoxSoundsWrongAndBareFloorOnlyReturns) {
    Enter();
    C_ToyMover& t = toy(1);
    DropAt(t, OtherBox(t));
    EXPECT_TRUE(t.returning());
    EXPECT_EQ(sounds.Count("WrongItem"), 1);
    EXPECT_EQ(sounds.Count("ReturnItem"), 0);
    ASSERT_TRUE(RunUntil([&t] { return t._activ; }, 300));
    ExpectNear(t.transform().localPosition(), {0.0f, 0.0f, 0.0f});

    DropAt(t, {0.0f, -1.2f, 0.0f});
    EXPECT_TRUE(t.returning());
    EXPECT_EQ(sounds.Count("ReturnItem"), 1);
    EXPECT_EQ(sounds.Count("WrongItem"), 0);
    ASSERT_TRUE(RunUntil([&t] { return t._activ; }, 300));
    EXPECT_EQ(sofa->_count, 6);
}

// Coming back after leaving part-way puts the toys back on the sofa and the increment back to 0; a toy
// placed again lands on its earlier end plus the new step.
TEST_F(SofaPlay, LeavingMidWayAndComingBackStartsTheStepsAgain) {
    Enter();
    C_ToyMover& t = toy(3);
    const float end = t.ac_usedZ.Evaluate(1.0f);
    Place(toy(0));
    Place(t);
    const float landed = t.transform().localPosition().z;
    EXPECT_EQ(landed, end + (0.001f + 0.001f));
    LeaveTask();
    EnterTask(E_Level::sofa);
    ASSERT_TRUE(sofa);
    EXPECT_EQ(sofa->_count, 6);
    EXPECT_EQ(sofa->z, 0.0f);
    EXPECT_EQ(t.transform().parent(), &t.mh_startParent->transform());
    Place(t);
    EXPECT_EQ(t.transform().localPosition().z, landed + 0.001f);
}

TEST_F(SofaPlay, OnlyTheLastToyWins) {
    Enter();
    ExpectWonByTheLast(E_Level::sofa, 6, [this](size_t i) { Place(toy(i)); });
}

TEST_F(SofaPlay, BoxesSlideInFor43FramesAndOutFor80) {
    Enter();
    ExpectBoxSlides(
        E_Level::sofa, [this] { return sofa->mh_box[0]->localPosition().x; },
        [this] {
            for (size_t i = 0; i < sofa->c_toyMover.size(); ++i) Place(toy(i));
        });
}

}  // namespace
