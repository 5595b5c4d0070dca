#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "DragPlayFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "game/PlayerData.h"
#include "game/SoudList.h"
#include "levels/dragdrop/C_DVDButton.h"
#include "levels/dragdrop/C_DVDMover.h"
#include "levels/dragdrop/C_TVMananger.h"

namespace {

// A sprite's drawn box in world x and y.
struct Box {
    float left, right, bottom, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box BoxOf(const engine::Transform& t) {
    const engine::Vector2 size = t.sceneObject().GetComponent<engine::SpriteRenderer>()->sprite()->size;
    const engine::Vector3 at = t.position(), scale = t.lossyScale();
    const float w = size.x * std::fabs(scale.x) * 0.5f, h = size.y * std::fabs(scale.y) * 0.5f;
    return {at.x - w, at.x + w, at.y - h, at.y + h};
}

class TvPlay : public DragPlayTest {
protected:
    engine::Ref<C_TVMananger> tv;

    // The manager is looked up only after the task has been entered. The helpers below dereference
    // this reference, so a test has to fill it before using them.
    void Enter() {
        StartHouse(RoomId::Room);
        EnterTask(E_Level::tv);
        tv = engine::Ref<C_TVMananger>(&manager<C_TVMananger>(E_Level::tv));
    }
    C_DVDMover& dvd(size_t i) { return *tv->c_DVDMover.at(i); }
    C_DVDButton& button() { return *tv->c_dvdButton; }
    engine::AudioSource& music() { return *C_SaundMananger::mc_this->mh_bgSaund; }
    // Places the DVDs in list order, handing over the manager's count so that each drop can be
    // checked against it. The count starts at 4, and the button turns active after the last DVD.
    void PlaceAll() {
        for (const auto& d : tv->c_DVDMover) PlaceCounted(*d, [this] { return tv->_count; });
    }
    void Press() { finger.TapAt(button().transform().position()); }
};

TEST_F(TvPlay, DvdsIntoTheirSlotsThenTheButtonWins) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(tv->c_DVDMover.size(), 4u);
    EXPECT_EQ(tv->_count, 4);
    EXPECT_FALSE(button()._activ);
    EXPECT_FALSE(button().mh_particle->activeSelf());
    // The shelf: two DVDs and four slots on six different places.
    std::set<std::pair<float, float>> used;
    for (const auto& d : tv->mh_dvdUsed) {
        const engine::Vector3 p = d->transform().position();
        used.insert({p.x, p.y});
    }
    for (const auto& slot : tv->mh_target) {
        const engine::Vector3 p = slot->transform().localPosition();
        EXPECT_FLOAT_EQ(p.z, -0.1f);
        used.insert({slot->transform().position().x, slot->transform().position().y});
    }
    EXPECT_EQ(used.size(), 6u);
    // The DVD on the marked start place rests with the held look, the others with the resting one.
    for (size_t i = 0; i < tv->c_DVDMover.size(); ++i) {
        const C_DVDMover& d = dvd(i);
        const int expected = d.transform().parent() == &tv->mh_pointStart_0->transform() ? 1 : 0;
        EXPECT_EQ(d._id, expected);
        EXPECT_EQ(d.mh_SpriteRenderer->sprite(), d.ms_Sprite[static_cast<size_t>(expected)]);
    }

    // Held: the held look and the marker in its slot; a miss goes back to its resting look.
    C_DVDMover& first = dvd(0);
    ASSERT_TRUE(RunUntil([&first] { return first._activ; }, 300));
    const engine::Vector3 from = first.transform().position();
    finger.PressAt(from);
    finger.MoveToWorld({from.x + 0.4f, from.y + 0.3f, 0.0f});
    EXPECT_EQ(first.mh_SpriteRenderer->sprite(), first.ms_Sprite[1]);
    EXPECT_TRUE(first.c_target->mh_target->activeSelf());
    EXPECT_EQ(first.transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    finger.Release();
    EXPECT_FALSE(first.c_target->mh_target->activeSelf());
    EXPECT_EQ(first.mh_SpriteRenderer->sprite(), first.ms_Sprite[static_cast<size_t>(first._id)]);
    ASSERT_TRUE(RunUntil([&first] { return first._activ; }, 300));

    PlaceAll();
    for (size_t i = 0; i < tv->c_DVDMover.size(); ++i) {
        EXPECT_EQ(dvd(i).transform().parent(), &tv->mh_target[i]->transform());
        ExpectNear(dvd(i).transform().localPosition(), {0.0f, 0.0f, 0.0f});
        EXPECT_EQ(dvd(i).mh_SpriteRenderer->sprite(), dvd(i).ms_Sprite[2]);
    }
    ASSERT_TRUE(button()._activ);
    EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->parent(), &button().transform());
    // The arrow over the button leaves every DVD on the shelf, and its title, in sight.
    RunFrames(30);
    Shot("tv-arrow");
    const Box arrow = BoxOf(*C_Arrows::mc_this->mh_arrow[0]);
    for (const auto& d : tv->c_DVDMover)
        EXPECT_FALSE(arrow.Overlaps(BoxOf(d->transform()))) << d->sceneObject().name();
    for (const auto& d : tv->mh_dvdUsed) EXPECT_FALSE(arrow.Overlaps(BoxOf(d->transform()))) << d->name();

    Press();
    EXPECT_EQ(log.Count("Click DVD"), 1);
    EXPECT_FALSE(button()._activ);
    EXPECT_TRUE(button().mh_particle->activeSelf());
    EXPECT_EQ(button().mh_spriteRenderer->sprite(), button().ms_sprite[1]);
    EXPECT_NE(C_Arrows::mc_this->mh_arrow[0]->parent(), &button().transform());
    // A second press only logs it.
    Press();
    EXPECT_EQ(log.Count("DVD button pressed"), 2);
    EXPECT_EQ(log.Count("Click DVD"), 1);
    ASSERT_TRUE(RunUntil([this] { return !button().mh_light[0]->activeSelf(); }, 600));
    EXPECT_FALSE(button().mh_light[1]->activeSelf());
    WaitWin(E_Level::tv);
    ExpectWon(E_Level::tv, stars);
}

// The fade runs 0.8 a second down to 0.2, then the film plays 3 s: from full volume the fade takes about
// 1 s; at or below 0.2 there is none.
struct FadeCase {
    float volume;
    int fadeFrames;  // at 1/64 s a frame
};

class TvFade : public TvPlay, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(TvFade, LengthDependsOnTheMusicVolumeAtThePress) {
    const FadeCase c = GetParam();
    Enter();
    PlaceAll();
    ASSERT_TRUE(
        RunUntil([this] { return music().volume() >= 1.0f; }, 600));  // the entry's cross-fade is over
    music().SetVolume(c.volume);
    Press();
    int frames = 0;
    int lastChange = 0;
    float last = music().volume();
    // The first light going off marks the end of the film, so frames spans fade plus film.
    // lastChange keeps the latest frame on which the volume moved, which is the length of the
    // fade. The limit of 600 stops the loop if the light stays on.
    while (button().mh_light[0]->activeSelf() && frames < 600) {
        RunFrame();
        ++frames;
        if (music().volume() != last) {
            last = music().volume();
            lastChange = frames;
        }
    }
    // From volume 0.6 the fade covers 0.4 at 0.8 a second, which is 0.5 s or 32 frames. With the
    // 192 frames of film the light goes off after about 224.
    constexpr int kFilmFrames = 3 * 64;
    EXPECT_NEAR(lastChange, c.fadeFrames, 2);
    EXPECT_NEAR(frames, c.fadeFrames + kFilmFrames, 2);
    if (c.volume <= 0.2f) {
        EXPECT_EQ(music().volume(), c.volume);
    } else {
        EXPECT_LE(music().volume(), 0.2f);
        // The last step may carry the volume below 0.2, but by less than one frame's worth: 0.8 /
        // 64 = 0.0125, so it ends above 0.1875.
        EXPECT_GT(music().volume(), 0.2f - 0.8f / 64.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, TvFade,
                         ::testing::Values(FadeCase{1.0f, 64}, FadeCase{0.6f, 32}, FadeCase{0.2f, 0},
                                           FadeCase{0.1f, 0}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) {
                             // GoogleTest needs a unique name without punctuation for each case,
                             // so the volume is written as a whole percentage, such as Volume60.
                             return "Volume" + std::to_string(static_cast<int>(info.param.volume * 100));
                         });

// Without a sound list (a scene that has none) the button still plays the film and wins; it leaves the
// music alone.
TEST_F(TvPlay, ButtonWithoutASoundListLeavesTheMusicAlone) {
    StartHouse(RoomId::Room);
    // Cleared after the house has started and before the task is entered, because the button looks
    // for its music source on the way in, as the log line checked below shows.
    SoudList::instance = {};
    EnterTask(E_Level::tv);
    tv = engine::Ref<C_TVMananger>(&manager<C_TVMananger>(E_Level::tv));
    EXPECT_EQ(log.Count("[C_DVDButton] no SoudList music source: the music volume is left alone"), 1);
    EXPECT_FALSE(button().mh_BGSaund);
    PlaceAll();
    ASSERT_TRUE(RunUntil([this] { return music().volume() >= 1.0f; }, 600));
    Press();
    // A fade would have taken the volume down to about 0.25 by now: 60 / 64 s at 0.8 a second is
    // 0.75. An unchanged 1.0 therefore proves that none is running.
    RunFrames(60);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    const int stars = PlayerData::StarAmount();
    WaitWin(E_Level::tv);
    EXPECT_EQ(PlayerData::StarAmount(), stars + 1);
}

// A DVD let go over another DVD's slot, or over a DVD that stands there already, flies back.
TEST_F(TvPlay, DvdOnAnotherSlotOrAShelvedDvdFliesBack) {
    Enter();
    C_DVDMover& d = dvd(0);
    ASSERT_TRUE(RunUntil([&d] { return d._activ; }, 300));
    // The wait at the end of each pass lets the DVD get home and become active again, so the
    // second target starts from the same state. The sampler is new in each pass, which keeps the
    // expected count at one.
    for (const engine::SceneObject* other : {tv->mh_target[1].get(), tv->mh_dvdUsed[0].get()}) {
        SCOPED_TRACE(other->name());
        const engine::Vector3 at = other->transform().position();
        TaskSounds sounds;
        sounds.Sample();
        finger.DragWorld(d.transform().position(), {at.x, at.y, 0.0f}, 6);
        sounds.Sample();
        EXPECT_TRUE(d.returning());
        EXPECT_EQ(sounds.Count("ReturnItem"), 1);
        ASSERT_TRUE(RunUntil([&d] { return d._activ; }, 300));
        EXPECT_EQ(tv->_count, 4);
    }
}

TEST_F(TvPlay, LeavingMidWayAndComingBackDealsAnew) {
    Enter();
    PlaceCounted(dvd(1), [this] { return tv->_count; });
    LeaveTask();
    EnterTask(E_Level::tv);
    // The reference taken before leaving must still be valid here, since the helpers go on using
    // it after the return.
    ASSERT_TRUE(tv);
    EXPECT_EQ(tv->_count, 4);
    EXPECT_FALSE(button()._activ);
    for (size_t i = 0; i < tv->c_DVDMover.size(); ++i) {
        EXPECT_FALSE(dvd(i).placing());
        EXPECT_NE(dvd(i).transform().parent(), &tv->mh_target[i]->transform());
    }
    PlaceAll();
    EXPECT_TRUE(button()._activ);
}

// The button arms with the fourth DVD in its slot, not the third.
TEST_F(TvPlay, ButtonArmsWithTheFourthDvd) {
    Enter();
    for (size_t i = 0; i < 3; ++i) PlaceCounted(dvd(i), [this] { return tv->_count; });
    RunFrames(120);
    EXPECT_FALSE(button()._activ);
    EXPECT_NE(C_Arrows::mc_this->mh_arrow[0]->parent(), &button().transform());
    Press();
    EXPECT_EQ(log.Count("Click DVD"), 0);
    PlaceCounted(dvd(3), [this] { return tv->_count; });
    EXPECT_TRUE(button()._activ);
}

// Left while the film has faded the music down, the task gives the music its volume back when it starts
// again. With the music switched off no cross-fade of the house hides a missing restore.
TEST_F(TvPlay, NextStartRestoresTheMusicTheFilmFadedDown) {
    Enter();
    ASSERT_TRUE(RunUntil([this] { return music().volume() >= 1.0f; }, 600));
    PlayerData::Music(false);
    C_SaundMananger::StopMusic();
    PlaceAll();
    Press();
    ASSERT_TRUE(RunUntil([this] { return music().volume() <= 0.2f; }, 200));
    LeaveTask();
    ASSERT_LE(music().volume(), 0.2f);
    EnterTask(E_Level::tv);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    EXPECT_FALSE(button()._activ);
}

}  // namespace
