/*
 * Tests the star particle bursts and the sounds that go with them. A single burst places all five
 * systems at a point and plays them at once, while the level-complete show runs over many frames
 * as a timed series of bursts at scattered positions. The show is watched from outside, by
 * comparing positions and sound channels after each frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SoundFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/C_Particle.h"
#include "game/SoundDefine.h"

namespace {

class ParticleTest : public SoundFixture {
protected:
    C_Particle* particle = nullptr;

    void SetUp() override {
        // The sound manager has to be running first, because bursts and shows play their sounds
        // through it.
        MakeStartedManager();
        SettleMusic();
        engine::SceneObject& root = Make("Particles");
        C_Particle& p = root.AddComponent<C_Particle>();
        for (int i = 0; i < C_Particle::kSystems; ++i)
            p.mh_particleStar[i] = engine::Ref<engine::ParticleSystem>(
                root.CreateChild("Star" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
        // Runs after the systems are assigned; the tests then reach this instance through static
        // calls.
        p.f_Init();
        particle = &p;
    }
    engine::ParticleSystem& System(int i) { return *particle->mh_particleStar[i]; }
};

TEST_F(ParticleTest, BurstAtAPointPlaysAllFiveWithTheMagicSound) {
    // The second argument is added to the depth: 3.0 - 0.5 = 2.5.
    C_Particle::f_ActivParticle({1.0f, 2.0f, 3.0f}, -0.5f);
    for (int i = 0; i < C_Particle::kSystems; ++i) {
        EXPECT_EQ(System(i).transform().position(), (engine::Vector3{1.0f, 2.0f, 2.5f}));
        EXPECT_TRUE(System(i).isPlaying());
    }
    EXPECT_EQ(sound->mh_LevelsSaundClick_0->clip(), sound->m_levelsClickClip[Slot(SoundDefine::Magic_7)]);
}

TEST_F(ParticleTest, StarShowBurstsEightTimesOverAboutTwoAndThreeQuarterSeconds) {
    // A long sound is started beforehand so that the end of the show has something to stop.
    C_SaundMananger::f_SaundLevelLong(0, 1.0f);
    C_Particle::f_NextLevel();
    std::vector<engine::Vector3> last(C_Particle::kSystems);
    for (int i = 0; i < C_Particle::kSystems; ++i) last[i] = System(i).transform().position();
    std::vector<int> burstFrames;
    int levelDone = 0;
    for (int frame = 1; frame <= 400 && burstFrames.size() < 8; ++frame) {
        RunFrame();
        bool moved = false;
        for (int i = 0; i < C_Particle::kSystems; ++i) {
            const engine::Vector3 p = System(i).transform().position();
            // A changed position is the sign of a burst. The frame is counted once, however many
            // of the five systems moved in it.
            if (p == last[i])
                continue;
            moved = true;
            last[i] = p;
            EXPECT_FLOAT_EQ(p.z, -5.0f);
            EXPECT_LE(std::abs(p.x), 0.8f);
            EXPECT_LE(std::abs(p.y), 0.5f);
        }
        if (moved)
            burstFrames.push_back(frame);
        // A one-shot may land on either channel, so both are checked. The time limit of one step
        // counts a sound when it starts and not again while it plays on.
        for (engine::AudioSource* ch :
             {sound->mh_LevelsSaundClick_0.get(), sound->mh_LevelsSaundClick_1.get()})
            if (ch->clip() == sound->m_levelsClickClip[Slot(SoundDefine::LevelDone)] && ch->isPlaying() &&
                ch->time() <= 1.0f / 64.0f)  // started in this frame
                ++levelDone;
    }
    ASSERT_EQ(burstFrames.size(), 8u);
    // Waits of 1/5, 1/5, 1/2, 1/2, 1/6, 1/6, 1/2, 1/2 s at 1/64 s: 13, 13, 32, 32, 11, 11, 32, 32 steps.
    EXPECT_NEAR(burstFrames.back(), 176, 2);
    // Each burst follows its own wait, so this gap is the second wait. The next check measures the
    // fifth: 64 / 6 is 10.67, which takes 11 steps.
    EXPECT_NEAR(burstFrames[1] - burstFrames[0], 13, 1);
    EXPECT_NEAR(burstFrames[4] - burstFrames[3], 11, 1);
    EXPECT_EQ(levelDone, 3);
    EXPECT_FALSE(sound->mh_LevelsSaundLong_0->isPlaying());  // the show's end stops the long sound
}

TEST_F(ParticleTest, DoneWorkEndsEveryRunningShow) {
    C_SaundMananger::f_SaundLevelLong(0, 1.0f);
    C_Particle::f_NextLevel();
    C_Particle::f_NextLevel();
    // Twenty frames take both shows past their first burst at about frame 13. The 300 frames after
    // the stop outlast a full show of 176, so a surviving one would move the systems again.
    RunFrames(20);
    C_Particle::f_DoneWork();
    const engine::Vector3 p = System(0).transform().position();
    RunFrames(300);
    EXPECT_EQ(System(0).transform().position(), p);
    // Ending the shows early leaves the long sound alone; only a show that runs to its end stops
    // it.
    EXPECT_TRUE(sound->mh_LevelsSaundLong_0->isPlaying());
}

}  // namespace
