/*
 * Fills one dress-up cell from its item and carries out the cell's buttons. Setup chooses between
 * the ad, item and empty looks and stores the item that the button actions later work on. Picking
 * and buying record the choice through DressingData, post PickedDressingItemView with this cell
 * and have DessingPanel animate, while removing clears the category, redraws the cell and rebuilds
 * the animation. Prices and ad rewards both go through PlayerData's star count.
 */
#include "game/DressingItemView.h"

#include "ads/AdsManager.h"
#include "data/EventDispatcherExtension.h"
#include "engine/core/Delegate.h"
#include "game/DessingPanel.h"
#include "game/PlayerData.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& part, bool on) {
    part->SetActive(on);
}
void Show(const engine::Ref<engine::ui::Button>& part, bool on) {
    part->sceneObject().SetActive(on);
}
}  // namespace

void DressingItemView::OnCreate() {
    struct Wiring {
        engine::Ref<engine::ui::Button>& button;
        void (DressingItemView::*action)();
    };
    for (const Wiring& w :
         {Wiring{pickBtn, &DressingItemView::OnPick}, Wiring{watchBtn, &DressingItemView::OnWatch},
          Wiring{viewAdBtn, &DressingItemView::OnWatch}, Wiring{starBtn, &DressingItemView::OnBuy},
          Wiring{removeBtn, &DressingItemView::OnRemove}}) {
        // Clearing first keeps a repeated run from stacking handlers, which would carry out one
        // press twice.
        w.button->onClick.RemoveAllListeners();
        w.button->onClick.AddListener(engine::Bind(this, w.action));
    }
}

void DressingItemView::Setup(std::shared_ptr<DressingData> dressingData, bool viewAd) {
    data = std::move(dressingData);
    // The ad look wins over the item: data is stored, but the icon, price and tick are left as
    // they were.
    if (viewAd) {
        Show(viewAdRect, true);
        Show(hasItem, false);
        Show(noItem, false);
        return;
    }
    Show(viewAdRect, false);
    Show(hasItem, data != nullptr);
    Show(noItem, data == nullptr);
    // An empty place ends here, since everything below reads the item.
    if (!data)
        return;
    icon->SetSprite(data->icon);
    icon->SetNativeSize();
    const bool picked = data->Picked();
    const bool unlocked = data->Unlocked();
    Show(tick, picked);
    Show(removeBtn, picked && data->dessingType != DessingType::Character);
    Show(pickBtn, unlocked && !picked);
    Show(watchBtn, false);
    Show(starBtn, !unlocked);
    starAmountTxt->SetText(std::to_string(data->starPrice));
    if (!unlocked) {
        // A balance equal to the price is enough: with 30 stars a price of 30 enables the button
        // and 31 disables it.
        const bool affordable = PlayerData::StarAmount() >= data->starPrice;
        starBtn->SetInteractable(affordable);
        if (auto* image = starBtn->GetComponent<engine::ui::Image>())
            image->SetSprite(affordable ? starEnableSp : starDisableSp);
    }
}

void DressingItemView::PostPicked() {
    Base::EventDispatcherExtension::PostEvent(this, Base::EventID::PickedDressingItemView,
                                              engine::Ref<DressingItemView>(this));
}

void DressingItemView::OnPick() {
    DressingData::SetPicked(*data);
    PostPicked();
    DessingPanel::instance->PlayAnim(data->dessingType);
}

void DressingItemView::OnBuy() {
    // Checked again at press time, because the balance may have changed since Setup set the
    // button's state.
    if (!data || PlayerData::StarAmount() < data->starPrice)
        return;
    // Unlocking comes before the payment, so listeners of ChangeStarAmount already find the item
    // unlocked. With 50 stars and a price of 30, 20 remain.
    data->Unlocked(true);
    PlayerData::StarAmount(PlayerData::StarAmount() - data->starPrice);
    DessingPanel::instance->PlayAnim(data->dessingType);
    DressingData::SetPicked(*data);
    PostPicked();
}

void DressingItemView::OnRemove() {
    DressingData::ClearPicked(data->dessingType);
    // The tick and buttons still show the state from before the clear, so the cell is drawn again
    // from the same item.
    Setup(data, false);
    DessingPanel::instance->BuildAnim();
}

void DressingItemView::OnWatch() {
    Base::Ads::AdsManager::ShowVideoReward(engine::Bind(this, &DressingItemView::OnRewardAnswer),
                                           kRewardPlacement, "default");
}

void DressingItemView::OnRewardAnswer(Base::Ads::AdEvent adEvent, Base::Ads::AdType) {
    // Other ad events leave the count alone; on success 5 stars become 15.
    if (adEvent == Base::Ads::AdEvent::ShowSuccess)
        PlayerData::StarAmount(PlayerData::StarAmount() + kRewardStars);
}

void DressingItemView::Preview() {
    if (data)
        DessingPanel::instance->PreviewItem(*data);
}
