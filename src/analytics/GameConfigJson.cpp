/*
 * Copies the record's fields into an ordered JSON object and returns it as a single line of text.
 * Each key is written out by hand next to its field, so a field added to the record appears in the
 * text only after it gets a row here.
 */
#include "analytics/GameConfigJson.h"

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"

namespace Base {

std::string GameConfigJson(const GameConfig& c) {
    // An unset text becomes JSON null, which keeps it distinct from an empty string.
    const auto text = [](const engine::nrbf::Text& t) { return t ? nlohmann::ordered_json(*t) : nullptr; };
    // The ordered variant keeps the rows in the order listed; the default JSON type would sort the
    // keys.
    nlohmann::ordered_json j = {
        {"bundleVersion", c.bundleVersion},
        {"FTUE_Play", c.FTUE_Play},
        {"_FTUE_Character", text(c._FTUE_Character)},
        {"_FTUE_CharacterSelect", c._FTUE_CharacterSelect},
        {"_FTUE_Level", text(c._FTUE_Level)},
        {"_FTUE_LevelVariant", text(c._FTUE_LevelVariant)},
        {"_timePlayToShowAd", c._timePlayToShowAd},
        {"_timePlayToShowAdReduce", c._timePlayToShowAdReduce},
        {"_timeToWaitOpenAd", c._timeToWaitOpenAd},
        {"_timePlayToShowOpenAd", c._timePlayToShowOpenAd},
        {"_adShowFromLevel", c._adShowFromLevel},
        {"_adInterOnComplete", c._adInterOnComplete},
        {"adShowInterFTUE", c.adShowInterFTUE},
        {"adUseBackup", c.adUseBackup},
        {"adUseBackupRewardInter", c.adUseBackupRewardInter},
        {"adUseBackupBannerInter", c.adUseBackupBannerInter},
        {"adUseOpenBackup", c.adUseOpenBackup},
        {"adUseNative", c.adUseNative},
        {"adUseInPlay", c.adUseInPlay},
        {"forceInterToReward", c.forceInterToReward},
        {"forceRewardToInter", c.forceRewardToInter},
        {"forceInterEverywhere", c.forceInterEverywhere},
        {"adMrecOpenUnitId", text(c.adMrecOpenUnitId)},
        {"adInterOpenUnitId", text(c.adInterOpenUnitId)},
        {"_reviceCountDown", c._reviceCountDown},
        {"_reviceCountMax", c._reviceCountMax},
        {"_reviceNoThankCountDown", c._reviceNoThankCountDown},
        {"_reviceFree", c._reviceFree},
        {"_reviceType", static_cast<std::int32_t>(c._reviceType)},
        {"restartOnOpenGame", c.restartOnOpenGame},
    };
    // Without an indent argument the dump has no line breaks. It throws if a text is not valid
    // UTF-8.
    return j.dump();
}

}  // namespace Base
