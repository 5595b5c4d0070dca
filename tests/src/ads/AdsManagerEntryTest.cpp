// The interstitial entry before the mediator service exists: every request is answered exactly once,
// inside the call, so a task icon waiting for the answer starts its task.
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsManager.h"
#include "engine/testing/TestWorld.h"

namespace {

using Base::Ads::AdEvent;
using Base::Ads::AdsManager;
using Base::Ads::AdType;

class Listener : public engine::Behaviour {
public:
    void OnAnswer(AdEvent e, AdType t) { answers.push_back({e, t}); }
    std::vector<std::pair<AdEvent, AdType>> answers;
};

// A bare test world: with no mediator template or settings registered, a request finds no service
// to pass to.
class AdsManagerEntryTest : public engine::testing::TestWorld {};

TEST_F(AdsManagerEntryTest, AnswersEveryRequestOnceInsideTheCall) {
    auto& listener = Make("Listener").AddComponent<Listener>();
    AdsManager::ShowInterstitial(engine::Bind(&listener, &Listener::OnAnswer), "dishes", "item", false);
    AdsManager::ShowInterstitial(engine::Bind(&listener, &Listener::OnAnswer), "Kitchen", "complete", true);
    // Checked before a frame runs, which proves the answers came inside the calls; the forced
    // request is treated like the plain one.
    ASSERT_EQ(listener.answers.size(), 2u);
    for (const auto& [event, type] : listener.answers) {
        EXPECT_EQ(event, AdEvent::ShowFailed);
        EXPECT_EQ(type, AdType::Inter);
    }
    RunFrames(3);
    EXPECT_EQ(listener.answers.size(), 2u) << "no late second answer";
    // One logged error per request.
    EXPECT_EQ(log.Count("[AdsManager]", engine::LogLevel::Error), 2);
}

TEST_F(AdsManagerEntryTest, SkipsAnEmptyCallbackAndADeadCaller) {
    AdsManager::ShowInterstitial({}, "click_x");
    auto& listener = Make("Listener").AddComponent<Listener>();
    // Bound while the listener is alive, so the callback outlives its target. The frame after
    // Destroy completes the removal before the request is made; the test passes if neither call
    // crashes or throws.
    auto callback = engine::Bind(&listener, &Listener::OnAnswer);
    engine::Destroy(listener.sceneObject());
    RunFrame();
    AdsManager::ShowInterstitial(callback, "click_x");
    SUCCEED();
}

}  // namespace
