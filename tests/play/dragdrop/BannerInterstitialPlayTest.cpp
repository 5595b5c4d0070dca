// The banner interstitial over a task: a press that lands on the panel belongs to it up to and including
// its release (also the one that taps its close button), so the task under it never picks up, carries or
// drops a prop for it; a press the task held before the panel opened still gets its release.
#include <gtest/gtest.h>

#include <vector>

#include "DragPlayFixture.h"
#include "admob/Sim.h"
#include "ads/AdmobMRecInter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/C_Target.h"
#include "levels/dragdrop/C_DVDMover.h"
#include "levels/dragdrop/C_TVMananger.h"

namespace {

using Base::Ads::AdEvent;
using Base::Ads::AdType;

class AnswerSink : public engine::Behaviour {
public:
    void OnAnswer(AdEvent event, AdType) { answers.push_back(event); }
    std::vector<AdEvent> answers;
};

class BannerInterstitialPlay : public DragPlayTest {
protected:
    void SetUp() override { admob::sim::Reset(); }
    void TearDown() override { admob::sim::Reset(); }

    Base::Ads::AdmobMRecInter& panel() {
        return *engine::FindObjectsOfType<Base::Ads::AdmobMRecInter>(true).at(0);
    }
    // Opens the panel over the task and waits until it has shown its ad.
    void ShowPanel() {
        sink_ = &Make("AnswerSink").AddComponent<AnswerSink>();
        panel().CheckToShow(engine::Bind(sink_.get(), &AnswerSink::OnAnswer), "inter", "item", 1);
        ASSERT_TRUE(RunUntil(
            [this] { return panel().status() == AdEvent::Show || panel().status() == AdEvent::ShowSuccess; },
            600));
    }
    // Moves the close button so its centre lies over `world`.
    void PutCloseButtonOver(engine::Vector3 world) {
        engine::ui::RectTransform& rect = engine::ui::RectOf(panel().closeButton->sceneObject());
        const float scale = rect.rootCanvas()->scaleFactor();
        const engine::Vector2 to = finger.ScreenOf(world);
        const engine::Vector2 from = ScreenCentre(rect);
        const engine::Vector2 at = rect.anchoredPosition();
        rect.SetAnchoredPosition({at.x + (to.x - from.x) / scale, at.y + (to.y - from.y) / scale});
        RunFrame();
    }
    // Enters the TV task and waits for its first DVD to answer the pointer.
    C_DVDMover& ReadyDvd() {
        StartHouse(RoomId::Room);
        EnterTask(E_Level::tv);
        C_DVDMover& dvd = *manager<C_TVMananger>(E_Level::tv).c_DVDMover.at(0);
        EXPECT_TRUE(RunUntil([&dvd] { return dvd._activ; }, 300));
        return dvd;
    }
    bool closed() const { return sink_ && !sink_->answers.empty(); }

    engine::Ref<AnswerSink> sink_;
};

TEST_F(BannerInterstitialPlay, PressesOnThePanelAndOnItsCloseButtonCarryNoDvdOntoTheShelf) {
    C_DVDMover& dvd = ReadyDvd();
    C_TVMananger& tv = manager<C_TVMananger>(E_Level::tv);
    const engine::Vector3 home = dvd.transform().position();
    const engine::Vector3 slot = dvd.c_target->mh_target->transform().position();

    ShowPanel();
    finger.PressAt(home);
    EXPECT_EQ(world().Service<engine::Input>().pressedObject(), nullptr);
    CarryAndRelease(home, slot);

    ASSERT_TRUE(RunUntil([this] { return panel().closeButton->sceneObject().activeSelf(); }, 600));
    PutCloseButtonOver(home);
    finger.PressAt(home);  // on the close button, over the DVD
    EXPECT_EQ(world().Service<engine::Input>().pressedObject(), nullptr);
    finger.MoveToWorld(slot);
    CarryAndRelease(slot, home);  // lets go on the close button
    ASSERT_TRUE(RunUntil([this] { return closed(); }, 120)) << "the close button closes the panel";
    EXPECT_EQ(sink_->answers, (std::vector<AdEvent>{AdEvent::ShowSuccess}));
    RunFrames(60);
    EXPECT_EQ(tv._count, 4);
    ExpectNear(dvd.transform().position(), home);

    // With the panel gone the same drag is the game's again.
    PlaceCounted(dvd, [&tv] { return tv._count; });
}

TEST_F(BannerInterstitialPlay, APressTheTaskHeldBeforeThePanelOpenedStillGetsItsRelease) {
    C_DVDMover& dvd = ReadyDvd();
    finger.PressAt(dvd.transform().position());
    finger.Hold(2);
    ASSERT_TRUE(dvd.held());
    ShowPanel();
    finger.Release();
    RunFrame();
    EXPECT_FALSE(dvd.held());
}

}  // namespace
