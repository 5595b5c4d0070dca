// The dishes' long loops and the end of scrubbing, played through the real pointer path: the soaping loop
// ends with the release and the water loop with the rinse, so that the channel is free for the next loop;
// after the twentieth bubble the sponge raises none.
#include <gtest/gtest.h>

#include <vector>

#include "KitchenPlayFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_Buble.h"

namespace {

class DishesLoops : public KitchenPlayTest {
protected:
    // The long loop slot now playing, or -1.
    int Loop() {
        const C_SaundMananger& s = *C_SaundMananger::mc_this;
        if (!s.mh_LevelsSaundLong_0->isPlaying())
            return -1;
        for (size_t i = 0; i < s.m_levelsLongClip.size(); ++i)
            if (s.mh_LevelsSaundLong_0->clip() == s.m_levelsLongClip[i])
                return static_cast<int>(i);
        return -2;
    }
    static constexpr int kSoaping = 0;
};

TEST_F(DishesLoops, SoapingLoopEndsWithTheRelease) {
    EnterDishes();
    Scrub(0.3f, 5);
    EXPECT_EQ(Loop(), kSoaping);
    finger.Release();
    EXPECT_EQ(Loop(), -1);
}

TEST_F(DishesLoops, WaterLoopEndsWithTheRinseAndTheNextDishSoaps) {
    EnterDishes();
    SoapDish();
    ASSERT_TRUE(RunUntil([this] { return tap()._activ; }, 60));
    RinseAndHandOver();
    EXPECT_EQ(Loop(), -1);
    ASSERT_TRUE(RunUntil([this] { return sponge()._activ; }, 400));
    Scrub(0.3f, 3);
    EXPECT_EQ(Loop(), kSoaping);
}

// Drags after the twentieth bubble move the sponge only: no bubble is raised again or moved.
TEST_F(DishesLoops, ScrubbingPastTheTwentiethBubbleRaisesNone) {
    EnterDishes();
    Scrub(0.3f, 20);
    ASSERT_EQ(sponge()._count, 20);
    std::vector<engine::Vector3> at;
    for (const auto& bubble : dishes().c_buble) at.push_back(bubble->transform().position());
    const engine::Vector3 dish = dishInSink().transform().position();
    for (int i = 0; i < 10; ++i)
        finger.MoveToWorld({dish.x + (i % 2 == 0 ? 0.3f : -0.3f), dish.y - 0.2f, 0.0f});
    EXPECT_EQ(sponge()._count, 20);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(dishes().c_buble[i]->transform().position(), at[i]) << i;
}

}  // namespace
