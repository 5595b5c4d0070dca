// The click glue: one interstitial request per accepted click, at most one per 0.5 s of the local clock.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "HouseFixture.h"
#include "ads/AdsManager.h"
#include "data/EventDispatcherExtension.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/CommonService.h"

namespace {

// Notes what the screen switch had done when each click was posted.
class ClickSpy : public engine::Behaviour {
public:
    struct Seen {
        std::string name;
        E_Level level;
        bool switchIdle;
    };
    void OnEnable() override {
        Base::EventDispatcherExtension::RegisterListener(this, Base::EventID::OnClick,
                                                         engine::Bind(this, &ClickSpy::OnClick));
    }
    void OnClick(engine::Component*, std::any parameter) {
        const std::string* name = std::any_cast<std::string>(&parameter);
        seen.push_back(
            {name ? *name : "", C_GameMananger::mc_this->e_level, C_GameMananger::mc_this->isDoneLoadLevel});
    }
    std::vector<Seen> seen;
};

class ClickTest : public HouseTest {
protected:
    // With the mediator's debug lines on, every interstitial request logs its route readiness once.
    int requests() {
        Base::Ads::AdsManager::CheckInstance();
        Base::Ads::AdsManager::IsDebug(true);
        return log.Count("[AdsManager] ShowInterstitial iron:");
    }
    void Click(std::any parameter) {
        auto* service = engine::FindObjectOfType<CommonService>();
        Base::EventDispatcherExtension::PostEvent(service, Base::EventID::OnClick, std::move(parameter));
    }
};

TEST_F(ClickTest, PacesClicksByTheLocalClockEvenWhenItGoesBack) {
    PlayIntro();
    engine::clock().Freeze(engine::DateTime::FromParts(2026, 5, 1, 12, 0, 0));
    struct Case {
        double advance;  // seconds the clock moves before the click (negative: back)
        bool request;
    };
    const std::vector<Case> cases = {
        {0.0, true},     // the first click after the scene starts
        {0.3, false},    // 0.3 s after it
        {0.3, true},     // 0.6 s after the first
        {-10.0, false},  // the clock went back
        {9.9, false},    // still 0.4 s before the last accepted click
        {0.6, true},     // 0.5 s past it again
    };
    int expected = requests();
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::clock().Advance(cases[i].advance);
        Click(std::string("rag"));
        if (cases[i].request)
            ++expected;
        EXPECT_EQ(requests(), expected) << "click " << i;
    }
}

TEST_F(ClickTest, IgnoresAClickWithoutAName) {
    PlayIntro();
    const int before = requests();
    Click(std::any{});
    EXPECT_EQ(requests(), before);
}

TEST_F(ClickTest, TheReturnButtonPostsItsClickBeforeTheSwitch) {
    PlayIntro();
    EnterTask(E_Level::dishes);
    auto& spy = Make("ClickSpy").AddComponent<ClickSpy>();
    const int before = requests();
    TapReturnButton();
    EXPECT_EQ(requests(), before + 1);
    ASSERT_EQ(spy.seen.size(), 1u);
    EXPECT_EQ(spy.seen[0].name, "return_button");
    EXPECT_EQ(spy.seen[0].level, E_Level::dishes) << "posted before the switch was asked for";
    EXPECT_TRUE(spy.seen[0].switchIdle) << "posted before the switch started";
    WaitSwitch();
    EXPECT_EQ(game().e_level, E_Level::returnHause);
}

TEST_F(ClickTest, WritesItsTimeScaleEveryFrame) {
    PlayIntro();
    engine::time().scale = 0.0f;
    RunFrame();
    RunFrame();
    EXPECT_FLOAT_EQ(engine::time().scale, 1.0f);
}

}  // namespace
