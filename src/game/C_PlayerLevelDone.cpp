#include "game/C_PlayerLevelDone.h"

#include <memory>

#include "ads/AdsManager.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/C_ButtonHause.h"
#include "game/C_GameMananger.h"
#include "game/SkeletonAnimUtil.h"

namespace {
// A stopped celebration waits on this for good, so whoever awaits it never goes on.
constexpr bool kNever = false;
void Ignore(Base::Ads::AdEvent, Base::Ads::AdType) {}

engine::Routine Parked() {
    engine::Until parked(kNever);
    co_await parked;
}

// The level-complete ad is decided on the wins before this one: the count was already stored with the win
// (LevelsManagerBase::OnDoneLevel), so a first win still shows no ad to a new player.
void AskForTheCompleteAd() {
    struct EarlierCount {
        std::shared_ptr<Base::UserData> user = Base::DataManager::UserData;
        EarlierCount() {
            if (user)
                user->totalComplete--;
        }
        ~EarlierCount() {
            if (user)
                user->totalComplete++;
        }
    } earlier;
    Base::Ads::AdsManager::ShowInterstitial(&Ignore, C_ButtonHause::mc_this->GetRoomName(), "complete", true);
}
}  // namespace

void C_PlayerLevelDone::OnCreate() {
    if (!mc_thic)
        mc_thic = engine::Ref<C_PlayerLevelDone>(this);
    if (anim)
        anim->complete.Add(engine::Bind(this, &C_PlayerLevelDone::AnimCompleteHandle));
}

void C_PlayerLevelDone::OnDestroy() {
    if (anim)
        anim->complete.Remove(engine::Bind(this, &C_PlayerLevelDone::AnimCompleteHandle));
}

void C_PlayerLevelDone::f_Intit() {
    mc_transform = engine::Ref<engine::Transform>(&transform());
    mb_collider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    if (mb_collider)
        mb_collider->enabled = false;
    // Only the start of the slide is taken from the scene; the other keys of the curve stay as
    // they were set.
    ac_movePlayer.SetKey(0, 0.0f, transform().position().x);
}

void C_PlayerLevelDone::AnimCompleteHandle(const engine::TrackEntry& entry) {
    // The idle animation loops and reports here too, so other names must not count as jumps.
    if (entry.AnimationName() != happyAnimName)
        return;
    happyCnt++;
    C_PlayerLevelDone& self = *mc_thic;
    // The routine starts the first jump. Counts 1 and 2 each start another, and count 3 goes to
    // idle, which makes three jumps.
    if (happyCnt > 2)
        self.anim->SetAnimation(0, idleAnimName, true);
    else
        self.anim->SetAnimation(0, happyAnimName, false);
}

engine::Routine C_PlayerLevelDone::IEActivAnimation() {
    // A win the player left with Back before it was reached is not celebrated, and so never handed back.
    if (C_GameMananger::mc_this && !IsTask(C_GameMananger::mc_this->e_level))
        co_await Parked();
    const int generation = s_generation;
    waitAnim = true;
    float step = 0.0f;
    happyCnt = 0;
    co_await engine::NextFrame{};
    while (step < 1.0f) {
        if (generation != s_generation)
            co_await Parked();
        step += engine::time().delta;
        engine::Vector3 p = transform().localPosition();
        transform().SetLocalPosition({ac_movePlayer.Evaluate(step), p.y, p.z});
        co_await engine::NextFrame{};
    }
    if (generation != s_generation)
        co_await Parked();
    anim->SetAnimation(0, happyAnimName, false);
    co_await engine::Seconds{kJoySeconds};
    if (generation != s_generation)
        co_await Parked();
    AskForTheCompleteAd();
}

void C_PlayerLevelDone::f_OffPlayer() {
    s_generation++;
    engine::Transform& t = *mc_transform;
    engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({mc_thic->ac_movePlayer.Evaluate(0.0f), p.y, p.z});
}

void C_PlayerLevelDone::SetSkin() {
    if (anim)
        SkeletonAnimUtil::BuildAnim(*anim);
}
