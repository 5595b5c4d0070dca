/*
 * Supplies the getters that correct negative settings and the table that ties each setting to its
 * stored name. The correction happens on reading, so a bad value that came from a save or a setter
 * stays in the field until its getter is called.
 */
#include "Base/GameConfigBase.h"

namespace Base {
namespace {

// Takes the field by reference and writes to it: a stored -3 with replacement 5 becomes 5, and a
// later save holds 5. Zero counts as valid and is kept.
std::int32_t Repair(std::int32_t& field, std::int32_t replacement) {
    if (field < 0) {
        field = replacement;
    }
    return field;
}

}  // namespace

std::int32_t GameConfigBase::adShowFromLevel() {
    // The replacement is 0, although a fresh object starts at 1.
    return Repair(_adShowFromLevel, 0);
}
std::int32_t GameConfigBase::reviceCountDown() {
    return Repair(_reviceCountDown, 5);
}
std::int32_t GameConfigBase::reviceCountMax() {
    return Repair(_reviceCountMax, 0);
}
std::int32_t GameConfigBase::reviceNoThankCountDown() {
    return Repair(_reviceNoThankCountDown, 2);
}

void GameConfigBase::Describe(engine::nrbf::Fields<GameConfigBase>& f) {
    using C = GameConfigBase;
    // The names are plain strings, separate from the C++ identifiers. Renaming a member leaves its
    // name here unchanged, whereas changing a string changes the name the serializer is given. A
    // new field needs its own entry to be described.
    f.Public("bundleVersion", &C::bundleVersion)
        .Public("FTUE_Play", &C::FTUE_Play)
        .Public("_FTUE_Character", &C::_FTUE_Character)
        .Public("_FTUE_CharacterSelect", &C::_FTUE_CharacterSelect)
        .Public("_FTUE_Level", &C::_FTUE_Level)
        .Public("_FTUE_LevelVariant", &C::_FTUE_LevelVariant)
        .Public("_timePlayToShowAd", &C::_timePlayToShowAd)
        .Public("_timePlayToShowAdReduce", &C::_timePlayToShowAdReduce)
        .Public("_timeToWaitOpenAd", &C::_timeToWaitOpenAd)
        .Public("_timePlayToShowOpenAd", &C::_timePlayToShowOpenAd)
        .Public("_adShowFromLevel", &C::_adShowFromLevel)
        .Public("_adInterOnComplete", &C::_adInterOnComplete)
        .Public("adShowInterFTUE", &C::adShowInterFTUE)
        .Public("adUseBackup", &C::adUseBackup)
        .Public("adUseBackupRewardInter", &C::adUseBackupRewardInter)
        .Public("adUseBackupBannerInter", &C::adUseBackupBannerInter)
        .Public("adUseOpenBackup", &C::adUseOpenBackup)
        .Public("adUseNative", &C::adUseNative)
        .Public("adUseInPlay", &C::adUseInPlay)
        .Public("forceInterToReward", &C::forceInterToReward)
        .Public("forceRewardToInter", &C::forceRewardToInter)
        .Public("forceInterEverywhere", &C::forceInterEverywhere)
        .Public("adMrecOpenUnitId", &C::adMrecOpenUnitId)
        .Public("adInterOpenUnitId", &C::adInterOpenUnitId)
        .Public("_reviceCountDown", &C::_reviceCountDown)
        .Public("_reviceCountMax", &C::_reviceCountMax)
        .Public("_reviceNoThankCountDown", &C::_reviceNoThankCountDown)
        .Public("_reviceFree", &C::_reviceFree)
        .Public("_reviceType", &C::_reviceType);
}

}  // namespace Base
