/*
 * Leads a wash-and-wipe level from mud to win. StartGame sets out the mud and brings in the
 * washing tool; ActivReg hides the mud, takes over that tool's count and brings in the rag.
 * AddCount then counts the bubbles off, and the last one leads through DoneGame to IEDone, which
 * hands the level back.
 */
#include "levels/cleaning/WashManager.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "game/C_GameMananger.h"
#include "game/C_Level.h"
#include "game/C_PlayerLevelDone.h"
#include "game/C_ReturnButton.h"
#include "levels/cleaning/DealPlaces.h"
#include "levels/cleaning/WashingTool.h"
#include "levels/cleaning/WipingRag.h"
#include "levels/dragdrop/CountOff.h"
#include "levels/dragdrop/CurveRun.h"

void WashManager::StartGame() {
    PlaceMud();
    rag().StartGame();
    washingTool().ActivGame();
    _count = 0;
    StartRoutine("IEStartGame", IEStartGame());
}

void WashManager::ShowAnimatedMud() {
    const size_t spots = std::min(mh_mud.size(), static_cast<size_t>(wash::kMudAnimated));
    for (size_t i = 0; i < spots; ++i) mh_mud[i]->SetActive(true);
}

void WashManager::ShuffleMud() {
    l_pos.clear();
    // The places are dealt from a copy, leaving _mudPos whole for the next shuffle.
    l_pos.insert(l_pos.end(), _mudPos.begin(), _mudPos.end());
    for (auto& spot : mh_mud) spot->SetActive(true);
    DealPlaces(mh_mud, l_pos);
}

void WashManager::ApplyMudScale(float step) {
    const float s = ac_scaleMud.Evaluate(step);
    // The limit is the smaller of the two numbers, so a level with fewer spots than kMudAnimated
    // does not index past the list.
    const size_t spots = std::min(mh_mud.size(), static_cast<size_t>(wash::kMudAnimated));
    for (size_t i = 0; i < spots; ++i) mh_mud[i]->transform().SetLocalScale({s, s, 1.0f});
}

engine::Routine WashManager::IEStartGame() {
    engine::Routine run = CurveRun(engine::Bind(this, &WashManager::ApplyMudScale), wash::kMudGrowSpeed);
    co_await run;
}

void WashManager::ActivReg() {
    for (auto& spot : mh_mud) spot->SetActive(false);
    // The count must be set before wiping starts, as AddCount counts down from it.
    _count = washingTool()._count;
    OnWipeStart();
    rag().ActivGame();
}

void WashManager::AddCount() {
    const bool last = dragdrop::CountOff(_count);
    // This hook runs for the last bubble too, ahead of the finishing steps.
    OnBubbleCounted();
    if (!last)
        return;
    rag().DoneWork();
    // The flag picks where OnDoneLevel runs, here or inside DoneGame, so a finish through AddCount
    // calls it once either way.
    if (rules().doneLevelBeforeDoneGame)
        OnDoneLevel();
    DoneGame();
}

void WashManager::DoneGame() {
    // Where the completion step already ran, it has started the same slide-out.
    if (rules().doneLevelBeforeDoneGame)
        C_ReturnButton::mc_thic->f_DiactivButton();
    else
        OnDoneLevel();
    StartRoutine("IEDone", IEDone());
}

engine::Routine WashManager::IEDone() {
    co_await engine::Seconds{wash::kDoneWait};
    // The win is handed over after this animation ends; a level that does not hand back its icon
    // passes an empty reference.
    co_await C_PlayerLevelDone::mc_thic->IEActivAnimation();
    const E_Level level = rules().level;
    C_GameMananger::f_ReturnWinLevel(
        RoomOf(level), rules().handsBackIcon ? c_remuveHauseLevel : engine::Ref<C_Level>(), LevelIdOf(level));
}
