// One cell of the dress-up screen: an item to pick, buy, take off or preview, an empty place, or the
// cell that trades a rewarded ad for stars.
#pragma once

#include <memory>

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DressingData.h"

class DressingItemView : public engine::Behaviour {
public:
    static constexpr int kRewardStars = 10;
    static constexpr const char* kRewardPlacement = "DressingReward";

    engine::Ref<engine::ui::Button> hasItem;  // the part shown when the cell has an item
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::SceneObject> tick;
    engine::Ref<engine::ui::Button> previewBtn;
    engine::Ref<engine::ui::Button> pickBtn;
    engine::Ref<engine::ui::Button> starBtn;
    std::shared_ptr<const engine::Sprite> starDisableSp, starEnableSp;
    engine::Ref<engine::ui::Text> starAmountTxt;
    engine::Ref<engine::SceneObject> noItem;
    engine::Ref<engine::SceneObject> viewAdRect;
    engine::Ref<engine::ui::Button> watchBtn;
    engine::Ref<engine::ui::Button> viewAdBtn;
    engine::Ref<engine::ui::Button> removeBtn;
    std::shared_ptr<DressingData> data;  // may be unset

    void Setup(std::shared_ptr<DressingData> dressingData, bool viewAd);
    // The preview button's action: the item tried on the screen's character.
    void Preview();

protected:
    void OnCreate() override;

private:
    void OnPick();
    void OnBuy();
    void OnRemove();
    void OnWatch();
    void OnRewardAnswer(Base::Ads::AdEvent adEvent, Base::Ads::AdType adType);
    void PostPicked();
};
