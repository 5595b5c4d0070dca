// Every clip the sound manager loads has a generated sound of its authored length that is heard,
// stays in range, ends quietly when it is a one-shot and loops without a seam when it loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "game/C_SaundMananger.h"
#include "scenes/data/GameData.h"
#include "scenes/data/GameSounds.h"

namespace {

struct ClipCase {
    std::string path;
    bool loops;
};

// Whether a clip should loop follows from the list its path is in: the background and long level
// lists loop, the two click lists do not. The cases are collected when the suite is registered,
// before a fixture exists, so the path lists must be readable without a world.
std::vector<ClipCase> AllClips() {
    std::vector<ClipCase> all;
    for (const auto& p : C_SaundMananger::BgPaths()) all.push_back({p, true});
    for (const auto& p : C_SaundMananger::ClickPaths()) all.push_back({p, false});
    for (const auto& p : C_SaundMananger::LevelClickPaths()) all.push_back({p, false});
    for (const auto& p : C_SaundMananger::LevelLongPaths()) all.push_back({p, true});
    return all;
}

class GameSoundTest : public engine::testing::TestWorld, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(GameSoundTest, IsHeardInRangeAndLoopsOrEndsCleanly) {
    scenes::RegisterGameData(world().resources());
    auto clip = engine::Resources::Load<engine::AudioClip>(GetParam().path);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->generator) << "no recipe for " << clip->name;
    EXPECT_EQ(scenes::GameSoundLoops(clip->name), GetParam().loops);
    auto samples = clip->Samples();
    ASSERT_NE(samples, nullptr);
    const auto& s = *samples;
    // Rounding matters because length times rate is a float product: 11024.9995 has to count as
    // 11025 samples, where a plain cast would give 11024.
    ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(clip->length * engine::kAudioSampleRate)));

    // The largest jump between neighbouring samples becomes the yardstick for the seam. If the
    // biggest jump inside a loop is 0.08, the way from its last sample back to its first may also
    // be up to 0.08.
    float peak = 0.0f, step = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(s[i]));
        if (i > 0)
            step = std::max(step, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    if (GetParam().loops) {
        EXPECT_LE(std::abs(s.front() - s.back()), step) << "the loop's seam jumps";
    } else {
        EXPECT_LT(std::abs(s.back()), 0.01f) << "a one-shot that stops loud clicks";
        EXPECT_LT(std::abs(s.front()), 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, GameSoundTest, ::testing::ValuesIn(AllClips()), [](const auto& info) {
    // The prefix is six characters long. The loop below then turns what GoogleTest does not take
    // in a test name into underscores, so a path like "Saund/Tap-2" would run as Tap_2.
    std::string name = info.param.path.substr(6);  // after "Saund/"
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(GameSoundRecipes, ANameWithoutOneIsSilent) {
    EXPECT_FALSE(scenes::GameSound("NoSuchClip"));
    EXPECT_FALSE(scenes::GameSoundLoops("NoSuchClip"));
}

}  // namespace
