// Tunable settings saved in the save file and overwritten from remote configuration: ad pacing,
// first-run switches, ad fallbacks, open-ad unit overrides and revive settings.
#pragma once

#include <cstdint>

#include "Base/CurrencyType.h"
#include "engine/nrbf/Schema.h"

namespace Base {

// Keeps every setting in a public field with a default, so a fresh object is usable before
// anything is loaded. Fields with a leading underscore also have accessors named without it: the
// overload without an argument reads, the one with an argument writes. Setters store what they
// get, unchecked. Code that reads a field directly bypasses the repair done by four of the
// getters.
class GameConfigBase {
public:
    // Virtual, so that a derived configuration can be destroyed through a pointer to this base.
    virtual ~GameConfigBase() = default;

    std::int32_t bundleVersion = 999999999;
    bool FTUE_Play = true;
    engine::nrbf::Text _FTUE_Character = "masarati";
    bool _FTUE_CharacterSelect = false;
    engine::nrbf::Text _FTUE_Level = "";
    engine::nrbf::Text _FTUE_LevelVariant = "";
    float _timePlayToShowAd = 15.0f;
    // Negative by default, and its getter returns it unchanged; do not add it to the repaired
    // settings.
    float _timePlayToShowAdReduce = -5.0f;
    float _timeToWaitOpenAd = 3.5f;
    float _timePlayToShowOpenAd = 5.0f;
    std::int32_t _adShowFromLevel = 1;
    bool _adInterOnComplete = true;
    std::int32_t adShowInterFTUE = 1;
    bool adUseBackup = false;
    bool adUseBackupRewardInter = false;
    bool adUseBackupBannerInter = false;
    bool adUseOpenBackup = false;
    bool adUseNative = false;
    bool adUseInPlay = false;
    bool forceInterToReward = false;
    bool forceRewardToInter = false;
    bool forceInterEverywhere = false;
    engine::nrbf::Text adMrecOpenUnitId = "";
    engine::nrbf::Text adInterOpenUnitId = "";
    std::int32_t _reviceCountDown = 5;
    // The default is 3, but a negative value is repaired to 0, not back to 3.
    std::int32_t _reviceCountMax = 3;
    std::int32_t _reviceNoThankCountDown = 2;
    // Not repaired: a negative number stored here is returned as it is.
    std::int32_t _reviceFree = 1;
    CurrencyType _reviceType = CurrencyType::Level;

    const engine::nrbf::Text& FTUE_Character() const { return _FTUE_Character; }
    // Taken by value and moved into the field, so a temporary need not be copied.
    void FTUE_Character(engine::nrbf::Text v) { _FTUE_Character = std::move(v); }
    bool FTUE_CharacterSelect() const { return _FTUE_CharacterSelect; }
    void FTUE_CharacterSelect(bool v) { _FTUE_CharacterSelect = v; }
    const engine::nrbf::Text& FTUE_Level() const { return _FTUE_Level; }
    void FTUE_Level(engine::nrbf::Text v) { _FTUE_Level = std::move(v); }
    const engine::nrbf::Text& FTUE_LevelVariant() const { return _FTUE_LevelVariant; }
    void FTUE_LevelVariant(engine::nrbf::Text v) { _FTUE_LevelVariant = std::move(v); }
    float timePlayToShowAd() const { return _timePlayToShowAd; }
    void timePlayToShowAd(float v) { _timePlayToShowAd = v; }
    float timePlayToShowAdReduce() const { return _timePlayToShowAdReduce; }
    void timePlayToShowAdReduce(float v) { _timePlayToShowAdReduce = v; }
    float timeToWaitOpenAd() const { return _timeToWaitOpenAd; }
    void timeToWaitOpenAd(float v) { _timeToWaitOpenAd = v; }
    float timePlayToShowOpenAd() const { return _timePlayToShowOpenAd; }
    void timePlayToShowOpenAd(float v) { _timePlayToShowOpenAd = v; }
    bool adInterOnComplete() const { return _adInterOnComplete; }
    void adInterOnComplete(bool v) { _adInterOnComplete = v; }
    std::int32_t reviceFree() const { return _reviceFree; }
    void reviceFree(std::int32_t v) { _reviceFree = v; }
    CurrencyType reviceType() const { return _reviceType; }
    void reviceType(CurrencyType v) { _reviceType = v; }

    // These four repair a negative stored value, store the repair and return it.
    std::int32_t adShowFromLevel();
    // A negative argument is stored as given and replaced only when the getter next runs.
    void adShowFromLevel(std::int32_t v) { _adShowFromLevel = v; }
    // Not const, because reading may write the field; a const configuration cannot call it.
    std::int32_t reviceCountDown();
    void reviceCountDown(std::int32_t v) { _reviceCountDown = v; }
    std::int32_t reviceCountMax();
    void reviceCountMax(std::int32_t v) { _reviceCountMax = v; }
    std::int32_t reviceNoThankCountDown();
    void reviceNoThankCountDown(std::int32_t v) { _reviceNoThankCountDown = v; }

    // Static, since it describes the members of the class and needs no object.
    static void Describe(engine::nrbf::Fields<GameConfigBase>& f);
};

}  // namespace Base
