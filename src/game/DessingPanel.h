// The dress-up screen: the category tabs, a page of pooled item cells with the watch-ad cell last, the
// star count and the character preview that tries items on.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DressingTypes.h"

class DessingTab;
class DressingData;
class DressingItemView;

class DessingPanel : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "DessingRoom";
    // Cells on a page; the last one is the watch-ad cell, so a page shows one item fewer.
    static constexpr int kCellsPerPage = 8;
    static constexpr int kItemsPerPage = kCellsPerPage - 1;
    static constexpr int kShownPrice = 8;

    static inline engine::Ref<DessingPanel> instance;

    std::vector<engine::Ref<DessingTab>> dessingTabs;
    engine::Ref<engine::ui::RectTransform> container;
    std::shared_ptr<engine::Template> dressingItemViewPf;
    engine::Ref<engine::ui::Text> starAmountTxt;
    engine::Ref<engine::ui::Button> leftPageBtn, rightPageBtn;
    engine::Ref<engine::ui::Text> pageAmountTxt;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<engine::Ref<DressingItemView>> dressingItemViews;
    engine::Ref<DressingItemView> pickedItemView;
    engine::Ref<DessingTab> curTab;
    int curPage = 1;
    bool endCAnim = false;

    // Pages of a category of `items` items; an empty category still has its one (empty) page.
    static int PageCount(int items);

    void TabClicked(DessingType dessingType, int page);
    void EnablePageBtns(int page, int maxPage);
    // The preview's combined skin; a given name replaces the pick of its category.
    void BuildAnim(std::optional<std::string> charan = std::nullopt,
                   std::optional<std::string> hatan = std::nullopt,
                   std::optional<std::string> glassan = std::nullopt,
                   std::optional<std::string> shirtan = std::nullopt);
    // Tries an item on the preview, then plays its category's animation.
    void PreviewItem(const DressingData& item);
    void PlayAnim(DessingType dessingType);
    void BackBtnOnClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SelectTab(DessingTab& tab);
    void OnLeftPage();
    void OnRightPage();
    void AnimCompleteHandle(const engine::TrackEntry& entry);
    void OnChangeStarAmount(engine::Component* sender, std::any parameter);
    void OnPickedItem(engine::Component* sender, std::any parameter);
    void ReleaseCells();
    engine::Routine IEUnload();
};
