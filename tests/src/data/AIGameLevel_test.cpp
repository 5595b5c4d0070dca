/*
 * Checks how AIGameLevel turns a player's point value into a list of opponents with a difficulty
 * band, a booster rate and a speed scale. The static calls work through the latest live instance
 * and fall back to neutral results when there is none. Tests change band settings on the instance
 * in the scene and then read the results through those static calls.
 */
#include "data/AIGameLevel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace {

using Base::AIGameLevel;
using Base::AILevelType;

// Reduces the entries to their bands, so the table cases compare the mix and leave the rates to
// other tests.
std::vector<AILevelType> Types(const std::vector<Base::AILevelData>& list) {
    std::vector<AILevelType> out;
    for (const auto& e : list) out.push_back(e.type);
    return out;
}

TEST(AIGameLevelNoInstanceTest, EmptyListAndUnitScale) {
    EXPECT_TRUE(AIGameLevel::GetAIList(1.0f).empty());
    // 1 is the neutral scale: with no instance there is no curve to read.
    EXPECT_EQ(AIGameLevel::GetScaleValueRealTime(0.5f), 1.0f);
    AIGameLevel::SetAILevel({0.1f, 0.2f, 0.3f});  // nothing to set, no failure
}

class AIGameLevelTest : public engine::testing::TestWorld {
protected:
    AIGameLevelTest() : ai(Make("AI").AddComponent<AIGameLevel>()) {}
    AIGameLevel& ai;
};

struct ListCase {
    float point;
    int take;
    std::vector<AILevelType> types;
};

// Joins the shared world fixture with the table's parameter, so each case gets a fresh component
// with its default bands.
class AIGameLevelListTest : public AIGameLevelTest, public testing::WithParamInterface<ListCase> {};

TEST_P(AIGameLevelListTest, MixesBandsByPoint) {
    EXPECT_EQ(Types(AIGameLevel::GetAIList(GetParam().point, GetParam().take)), GetParam().types);
}

constexpr auto H = AILevelType::HIGH;
constexpr auto M = AILevelType::MEDIUM;
constexpr auto L = AILevelType::LOW;

INSTANTIATE_TEST_SUITE_P(
    Cases, AIGameLevelListTest,
    testing::Values(ListCase{1.0f, 5, {H, M, M, M, L}},  // 1.25 rounds to 1 high, then medium below 2.5
                    ListCase{1.2f, 5, {H, H, M, M, M}},  // 1.5 rounds to even 2
                    ListCase{2.0f, 5, {H, H, M, M, M}},  // 2.5 rounds to even 2
                    ListCase{0.6f, 4, {M, M, L, L}},     // below the high rate; medium while fewer than 2
                    ListCase{0.1f, 3, {L, L, L}}, ListCase{1.0f, 0, {}}));

TEST_F(AIGameLevelTest, EntriesCarryBoostAndScaleOfTheirBand) {
    // Only the high band gets the extra, so its point becomes 1.0 + 0.5 = 1.5 while the medium
    // entry stays at 1.0.
    ai.levelHigh.pointExtra = 0.5f;
    const auto list = AIGameLevel::GetAIList(1.0f, 2);
    ASSERT_EQ(list.size(), 2u);
    // High: clamp(1.5) = 1.5 -> boost 0.15*1.5 + 1*1.5, scale 0.1 + (1 - 0.15*(1 - 1.5)).
    EXPECT_FLOAT_EQ(list[0].boosterRate, 0.15f * 1.5f + 1.5f);
    EXPECT_FLOAT_EQ(list[0].scaleValue, 0.1f + (1.0f - 0.15f * (1.0f - 1.5f)));
    EXPECT_EQ(list[0].pointRate, 0.0f);
    EXPECT_EQ(list[0].pointExtra, 0.0f);
    EXPECT_FLOAT_EQ(list[1].boosterRate, 0.15f * 1.0f + 1.0f);
}

TEST_F(AIGameLevelTest, PointsAreClampedToTheirRange) {
    // 9 is cut to the upper limit 1.5, giving 1.15 * 1.5 = 1.725; below, -1 is raised to 0.
    EXPECT_FLOAT_EQ(AIGameLevel::GetBosterRate(9.0f), 1.15f * 1.5f);
    EXPECT_FLOAT_EQ(AIGameLevel::GetBosterRate(-1.0f), 0.0f);
    // With the limit raised to 3, the same input of 9 gives 3.45.
    AIGameLevel::levelPointMax(3.0f);
    EXPECT_FLOAT_EQ(AIGameLevel::GetBosterRate(9.0f), 1.15f * 3.0f);
}

TEST_F(AIGameLevelTest, RatesFromAListOfThree) {
    // Two values are too few, so the list is ignored as a whole and the high rate keeps its 0.8.
    AIGameLevel::SetAILevel({0.9f, 0.4f});
    EXPECT_EQ(ai.levelHigh.pointRate, 0.8f);
    // The first three go to high, medium and low; the fourth is ignored.
    AIGameLevel::SetAILevel({0.9f, 0.4f, 0.1f, 7.0f});
    EXPECT_EQ(ai.levelHigh.pointRate, 0.9f);
    EXPECT_EQ(ai.levelMedium.pointRate, 0.4f);
    EXPECT_EQ(ai.levelLow.pointRate, 0.1f);
}

TEST_F(AIGameLevelTest, RealTimeScaleFollowsTheCurveWithinItsLimits) {
    ai.realTimeCurve = engine::Curve{{0.0f, 0.5f}, {1.0f, 1.5f}};
    // The curve gives 0.5 here and 1.5 at the other end, and the default limits cut these to 0.9
    // and 1.1. The wider limits passed last let 1.5 through.
    EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(0.0f), 0.9f);
    EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(1.0f), 1.1f);
    EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(1.0f, 0.0f, 2.0f), 1.5f);
}

TEST_F(AIGameLevelTest, TheLatestInstanceServesAndSurvivesLoads) {
    EXPECT_EQ(AIGameLevel::instance.get(), &ai);
    // Living in the persistent scene is what carries the component across scene loads.
    EXPECT_EQ(&ai.sceneObject().scene(), &world().scenes().persistentScene());
    auto& second = Make("AI2").AddComponent<AIGameLevel>();
    // A newer instance takes over the static calls, unlike a manager that keeps its first copy.
    EXPECT_EQ(AIGameLevel::instance.get(), &second);
}

}  // namespace
