/*
 * Fills a page of cells from the current tab's items and dresses a skeleton to preview them. A tab
 * or arrow press ends in TabClicked, which returns the old cells to the pool, sorts the category
 * again and sets up new cells. Star and pick events refresh the cells already on screen without
 * sorting again. The preview alternates between a looping idle and one-shot category animations,
 * with endCAnim telling whether a new one may start.
 */
#include "game/DessingPanel.h"

#include <algorithm>

#include "data/EventDispatcherExtension.h"
#include "data/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/C_HauseMananger.h"
#include "game/C_PlayerLevelDone.h"
#include "game/DessingTab.h"
#include "game/DressingData.h"
#include "game/DressingItemView.h"
#include "game/PlayerData.h"
#include "game/SkeletonAnimUtil.h"

namespace {

// Picked items first, then unlocked ones, then the rest, each group in the folder's order.
std::vector<std::shared_ptr<DressingData>> Ordered(DessingType dessingType) {
    // Rank 0 is picked, 1 unlocked, 2 locked. Ranks are computed once here, so the sort does not
    // go back to the stored preferences for each comparison.
    std::vector<std::pair<int, std::shared_ptr<DressingData>>> ranked;
    for (auto& d : engine::Resources::LoadAll<DressingData>(Name(dessingType)))
        ranked.emplace_back(d->Picked() ? 0 : (d->Unlocked() ? 1 : 2), d);
    // Stability is what keeps the folder's order inside a rank; a plain sort could shuffle equal
    // items between visits.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<DressingData>> out;
    for (auto& [rank, d] : ranked) out.push_back(std::move(d));
    return out;
}

const char* CategoryAnim(DessingType dessingType) {
    switch (dessingType) {
        case DessingType::Character:
            return "C_Char";
        case DessingType::Hat:
            return "C_Top";
        case DessingType::Glass:
            return "C_mid";
        case DessingType::Shirt:
            return "C_Cloth";
    }
    // Reached only by a value outside the listed categories.
    return "C_Char";
}

}  // namespace

int DessingPanel::PageCount(int items) {
    // Integer division rounded up: 7 items give 13 / 7 = 1 page, 8 give 14 / 7 = 2, and 0 items
    // are raised from 0 to 1.
    return std::max(1, (items + kItemsPerPage - 1) / kItemsPerPage);
}

void DessingPanel::OnCreate() {
    instance = engine::Ref<DessingPanel>(this);
    for (const auto& tab : dessingTabs) {
        // A copy of the reference for the lambda to hold, since the loop variable is gone by the
        // time a click arrives; it is tested again then.
        engine::Ref<DessingTab> target = tab;
        tab->button->onClick.AddListener(engine::Bind<void()>(this, [this, target] {
            if (target)
                SelectTab(*target);
        }));
    }
    leftPageBtn->onClick.AddListener(engine::Bind(this, &DessingPanel::OnLeftPage));
    rightPageBtn->onClick.AddListener(engine::Bind(this, &DessingPanel::OnRightPage));
    skeletonGraphic->complete.Add(engine::Bind(this, &DessingPanel::AnimCompleteHandle));
    starAmountTxt->SetText(std::to_string(PlayerData::StarAmount()));
    if (!dessingTabs.empty()) {
        curTab = dessingTabs.front();
        curTab->On(true);
        TabClicked(curTab->dessingType, 1);
    }
    BuildAnim();
}

void DessingPanel::OnDestroy() {
    // The skeleton is tested because it may already be gone when the panel is destroyed.
    if (skeletonGraphic)
        skeletonGraphic->complete.Remove(engine::Bind(this, &DessingPanel::AnimCompleteHandle));
}

void DessingPanel::OnEnable() {
    using Base::EventDispatcherExtension;
    EventDispatcherExtension::RegisterListener(this, Base::EventID::ChangeStarAmount,
                                               engine::Bind(this, &DessingPanel::OnChangeStarAmount));
    EventDispatcherExtension::RegisterListener(this, Base::EventID::PickedDressingItemView,
                                               engine::Bind(this, &DessingPanel::OnPickedItem));
}

void DessingPanel::OnDisable() {
    using Base::EventDispatcherExtension;
    // Without a dispatcher there is nothing to unregister from, which can be the case during
    // teardown.
    if (!Base::EventDispatcher::Instance)
        return;
    EventDispatcherExtension::RemoveListener(this, Base::EventID::ChangeStarAmount,
                                             engine::Bind(this, &DessingPanel::OnChangeStarAmount));
    EventDispatcherExtension::RemoveListener(this, Base::EventID::PickedDressingItemView,
                                             engine::Bind(this, &DessingPanel::OnPickedItem));
}

void DessingPanel::SelectTab(DessingTab& tab) {
    for (const auto& other : dessingTabs)
        if (other.get() != &tab)
            other->On(false);
    curTab = engine::Ref<DessingTab>(&tab);
    tab.On(true);
    TabClicked(tab.dessingType, 1);
}

void DessingPanel::OnLeftPage() {
    // Neither arrow handler checks the range. They rely on EnablePageBtns to disable the left
    // button on page 1 and the right one on the last page.
    TabClicked(curTab->dessingType, curPage - 1);
}

void DessingPanel::OnRightPage() {
    TabClicked(curTab->dessingType, curPage + 1);
}

void DessingPanel::ReleaseCells() {
    // The references go first so that none points at a pooled cell. The loop below takes child 0
    // each time and ends only because releasing a cell removes it from the container.
    dressingItemViews.clear();
    Base::ObjectPool& pool = *Base::ObjectPool::Instance;
    while (container->childCount() > 0) pool.ReleaseObject(container->GetChild(0).sceneObject());
}

void DessingPanel::TabClicked(DessingType dessingType, int page) {
    ReleaseCells();
    curPage = page;
    const auto items = Ordered(dessingType);
    const int pages = PageCount(static_cast<int>(items.size()));
    pageAmountTxt->SetText(std::to_string(page) + "/" + std::to_string(pages));
    // Stays null when the picked item is on another page or in no cell, so users of it must test
    // it.
    pickedItemView = nullptr;
    Base::ObjectPool& pool = *Base::ObjectPool::Instance;
    for (int k = 0; k < kCellsPerPage; ++k) {
        const bool viewAd = k == kCellsPerPage - 1;
        // Pages start at 1 and advance by 7 items: page 2, cell 3 shows item 10. On page 1 the ad
        // cell computes index 7, which is page 2's first item, so viewAd has to rule it out.
        const size_t at = static_cast<size_t>((page - 1) * kItemsPerPage + k);
        std::shared_ptr<DressingData> item = !viewAd && at < items.size() ? items[at] : nullptr;
        // Overwrites the price on the loaded item itself. Ordered has to run earlier, because
        // Unlocked looks for a price of -1.
        if (item)
            item->starPrice = kShownPrice;
        engine::SceneObject& go = pool.GetObject(dressingItemViewPf, {}, engine::Quaternion::identity());
        go.transform().SetParent(container.get(), false);
        go.transform().SetLocalScale(engine::Vector3::one());
        DressingItemView& cell = *go.GetComponent<DressingItemView>();
        cell.Setup(item, viewAd);
        if (item && item->Picked())
            pickedItemView = engine::Ref<DressingItemView>(&cell);
        // A pooled cell can still carry the listener from its last use; without this, one press
        // would run Preview several times.
        cell.previewBtn->onClick.RemoveAllListeners();
        cell.previewBtn->onClick.AddListener(engine::Bind(&cell, &DressingItemView::Preview));
        dressingItemViews.emplace_back(&cell);
    }
    EnablePageBtns(page, pages);
}

void DessingPanel::EnablePageBtns(int page, int maxPage) {
    // With a single page both tests fail and both arrows are disabled.
    leftPageBtn->SetInteractable(page != 1);
    rightPageBtn->SetInteractable(page != maxPage);
}

void DessingPanel::BuildAnim(std::optional<std::string> charan, std::optional<std::string> hatan,
                             std::optional<std::string> glassan, std::optional<std::string> shirtan) {
    // Only the character loses the difference between absent and given, becoming an empty string;
    // the other three pass on as optionals.
    SkeletonAnimUtil::BuildAnim(*skeletonGraphic, charan.value_or(std::string()), std::move(hatan),
                                std::move(glassan), std::move(shirtan));
}

void DessingPanel::PreviewItem(const DressingData& item) {
    switch (item.dessingType) {
        case DessingType::Character:
            BuildAnim(item.id);
            break;
        case DessingType::Hat:
            // The arguments are positional, so nullopt fills the categories before the one being
            // tried on.
            BuildAnim(std::nullopt, item.id);
            break;
        case DessingType::Glass:
            BuildAnim(std::nullopt, std::nullopt, item.id);
            break;
        case DessingType::Shirt:
            BuildAnim(std::nullopt, std::nullopt, std::nullopt, item.id);
            break;
    }
    PlayAnim(item.dessingType);
}

void DessingPanel::PlayAnim(DessingType dessingType) {
    // A request during a running category animation is dropped, not queued, though PreviewItem has
    // already changed the skin. The flag starts false, so it first opens when a non-idle animation
    // completes.
    if (!endCAnim)
        return;
    endCAnim = false;
    skeletonGraphic->SetAnimation(0, CategoryAnim(dessingType), false);
}

void DessingPanel::AnimCompleteHandle(const engine::TrackEntry& entry) {
    // The looping idle may report completion on each pass; returning here keeps it from restarting
    // itself and from touching endCAnim.
    if (entry.AnimationName() == "L_Idle")
        return;
    endCAnim = true;
    skeletonGraphic->SetAnimation(0, "L_Idle", true);
}

void DessingPanel::OnChangeStarAmount(engine::Component*, std::any) {
    starAmountTxt->SetText(std::to_string(PlayerData::StarAmount()));
    // Cells keep their data and are only set up again. The last index is the ad cell, matching the
    // viewAd rule in TabClicked.
    for (size_t i = 0; i < dressingItemViews.size(); ++i)
        if (dressingItemViews[i])
            dressingItemViews[i]->Setup(dressingItemViews[i]->data, i + 1 == dressingItemViews.size());
}

void DessingPanel::OnPickedItem(engine::Component*, std::any parameter) {
    const auto* cell = std::any_cast<engine::Ref<DressingItemView>>(&parameter);
    // The previously picked cell is refreshed before pickedItemView is replaced, as the reference
    // to it is lost afterwards. Passing false is right for both, since the ad cell never holds an
    // item.
    if (pickedItemView)
        pickedItemView->Setup(pickedItemView->data, false);
    if (cell && *cell) {
        (*cell)->Setup((*cell)->data, false);
        pickedItemView = *cell;
    }
    // Called without names, so a look that was only being tried on gives way to the stored picks.
    BuildAnim();
}

void DessingPanel::BackBtnOnClicked() {
    // Each singleton is tested because either screen may be absent; those present take over the
    // new skin before the unload starts.
    if (C_HauseMananger::mc_this)
        C_HauseMananger::mc_this->SetSkin();
    if (C_PlayerLevelDone::mc_thic)
        C_PlayerLevelDone::mc_thic->SetSkin();
    Base::ObjectPool::Instance->ReleaseAll();
    StartRoutine("IEUnload", IEUnload());
}

engine::Routine DessingPanel::IEUnload() {
    // A null operation ends the routine at once; otherwise it waits frame by frame until the
    // unload is done.
    std::shared_ptr<engine::AsyncOperation> unload = engine::scenes().UnloadSceneAsync(kSceneName);
    while (unload && !unload->isDone) co_await engine::NextFrame{};
}
