// A full-screen ad over a task, as the ads SDK puts it on screen: a press that lands on the ad belongs to it
// up to and including its release, so the game under it never picks up, carries or drops a prop for it.
#include <gtest/gtest.h>

#include <memory>

#include "DragPlayFixture.h"
#include "admob/FullScreenAd.h"
#include "admob/Sim.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_Target.h"
#include "levels/dragdrop/C_DVDMover.h"
#include "levels/dragdrop/C_FridgeMananger.h"
#include "levels/dragdrop/C_ProductMove.h"
#include "levels/dragdrop/C_TVMananger.h"

namespace {

class AdOverlayPlay : public DragPlayTest {
protected:
    void SetUp() override { admob::sim::Reset(); }
    void TearDown() override { admob::sim::Reset(); }

    // Puts an interstitial on screen; it closes on a tap, or by itself after `closesAfter` seconds (> 0).
    void ShowAd(float closesAfter) {
        admob::sim::Settings s = admob::sim::Current();
        s.drawScreen = true;
        s.showSeconds = closesAfter;
        s.of(admob::Format::Interstitial).loadSeconds = 0.0f;
        admob::sim::Configure(s);
        admob::InterstitialAd::Load("unit/overlay", {}, [this](auto loaded, auto) { ad_ = loaded; });
        ASSERT_TRUE(RunUntil([this] { return ad_ != nullptr; }, 60));
        ad_->Show();
        RunFrame();
        ASSERT_TRUE(admob::sim::Showing());
    }
    std::shared_ptr<admob::InterstitialAd> ad_;
};

TEST_F(AdOverlayPlay, ThePressThatClosesAnAdCarriesNoDvdOntoTheShelf) {
    StartHouse(RoomId::Room);
    EnterTask(E_Level::tv);
    C_TVMananger& tv = manager<C_TVMananger>(E_Level::tv);
    C_DVDMover& dvd = *tv.c_DVDMover.at(0);
    ASSERT_TRUE(RunUntil([&dvd] { return dvd._activ; }, 300));
    const engine::Vector3 home = dvd.transform().position();
    const engine::Vector3 slot = dvd.c_target->mh_target->transform().position();

    ShowAd(0.0f);
    finger.PressAt(home);
    CarryAndRelease(home, slot);  // the tap on the ad closes it
    EXPECT_FALSE(admob::sim::Showing());
    RunFrames(60);
    EXPECT_EQ(tv._count, 4);
    ExpectNear(dvd.transform().position(), home);

    // With the ad gone the same drag is the game's again.
    PlaceCounted(dvd, [&tv] { return tv._count; });
}

TEST_F(AdOverlayPlay, APressMadeWhileAnAdWasUpLandsNoFridgeItemOnceTheAdHasClosedItself) {
    StartHouse(RoomId::Kitchen);
    EnterTask(E_Level::fridge);
    C_FridgeMananger& fridge = manager<C_FridgeMananger>(E_Level::fridge);
    const C_ProductMove& item = *fridge.l_usedProduct[0];
    ASSERT_TRUE(RunUntil([&item] { return item._activ; }, 600));
    const engine::Vector3 home = item.transform().position();
    const engine::Vector3 shelf = item.c_target->mh_target->transform().position();

    ShowAd(0.25f);
    finger.PressAt(home);
    ASSERT_TRUE(RunUntil([] { return !admob::sim::Showing(); }, 60)) << "the ad closes under the held press";
    CarryAndRelease(home, shelf);
    RunFrames(60);
    EXPECT_FALSE(item.held());
    EXPECT_EQ(fridge._count, 8);
    ExpectNear(item.transform().position(), home);
}

}  // namespace
