/*
 * Ties remote configuration keys to the members of GameConfig and moves values both ways through
 * one table of bindings. Init turns the current settings into defaults and starts the SDK with
 * them; Get fetches and passes the outcome to ReadBack, which on Success writes the remote values
 * into the live GameConfig. Init's start has to come first, since a fetch is refused unless
 * RemoteStatus is Completed. Each read offers the member's current value as fallback, so a key
 * that cannot be read does not reset its setting to a fixed constant.
 */
#include "analytics/FirebaseRemote.h"

#include <array>
#include <string_view>

#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "engine/core/Log.h"

namespace Base {
namespace {

using engine::nrbf::Text;
using Value = firebase::remote_config::DefaultValue;

// The typed getter of each field type, with the field's current value as default.
std::int32_t Read(const char* key, std::int32_t current) {
    // The member's type picks the overload at compile time. A new member type needs an overload
    // here and in AsDefault; a double, for instance, would be ambiguous among the three number
    // types and not compile.
    return FirebaseManager::RemoteGetValueInt(key, current);
}
bool Read(const char* key, bool current) {
    return FirebaseManager::RemoteGetValueBoolean(key, current);
}
float Read(const char* key, float current) {
    return FirebaseManager::RemoteGetValueFloat(key, current);
}
Text Read(const char* key, const Text& current) {
    // A null text has "" as its fallback, so after a read-back without a remote value the member
    // holds an empty text and is no longer null.
    return FirebaseManager::RemoteGetValueString(key, current.value_or(""));
}

Value AsDefault(std::int32_t v) {
    return v;
}
Value AsDefault(bool v) {
    return v;
}
Value AsDefault(float v) {
    return v;
}
Value AsDefault(const Text& v) {
    return v.value_or("");
}  // a null text goes out as the empty text

// One key: its current value and its read-back, over a public field or a property's getter and setter.
struct Binding {
    std::string_view key;
    // Takes a non-const config because a getter may repair the stored value as it reads, as
    // adShowFromLevel does; building the defaults can therefore change the config.
    Value (*current)(GameConfig&);
    void (*readBack)(GameConfig&, const char*);
};

// The member is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers of Binding.
template <auto Field>
constexpr Binding FieldBinding(std::string_view key) {
    return {key, [](GameConfig& c) { return AsDefault(c.*Field); },
            [](GameConfig& c, const char* k) { c.*Field = Read(k, c.*Field); }};
}

// Reads and writes go through the property, so rules in its getter and setter apply. With 2 stored
// and 4 set remotely, the getter's 2 is the fallback, Read returns 4 and the setter receives 4.
// Getter and setter share one name, which is why the table picks each with a cast.
template <auto Getter, auto Setter>
constexpr Binding PropertyBinding(std::string_view key) {
    return {key, [](GameConfig& c) { return AsDefault((c.*Getter)()); },
            [](GameConfig& c, const char* k) { (c.*Setter)(Read(k, (c.*Getter)())); }};
}

using C = GameConfigBase;

// The order in which the defaults are built.
const std::array<Binding, 25> kBindings = {
    FieldBinding<&C::bundleVersion>("bundleVersion"),
    FieldBinding<&C::FTUE_Play>("FTUE_Play"),
    PropertyBinding<static_cast<const Text& (C::*)() const>(&C::FTUE_Character),
                    static_cast<void (C::*)(Text)>(&C::FTUE_Character)>("FTUE_Character"),
    PropertyBinding<static_cast<bool (C::*)() const>(&C::FTUE_CharacterSelect),
                    static_cast<void (C::*)(bool)>(&C::FTUE_CharacterSelect)>("FTUE_CharacterSelect"),
    PropertyBinding<static_cast<const Text& (C::*)() const>(&C::FTUE_Level),
                    static_cast<void (C::*)(Text)>(&C::FTUE_Level)>("FTUE_Level"),
    PropertyBinding<static_cast<const Text& (C::*)() const>(&C::FTUE_LevelVariant),
                    static_cast<void (C::*)(Text)>(&C::FTUE_LevelVariant)>("FTUE_LevelVariant"),
    PropertyBinding<static_cast<float (C::*)() const>(&C::timePlayToShowAd),
                    static_cast<void (C::*)(float)>(&C::timePlayToShowAd)>("timePlayToShowAd"),
    PropertyBinding<static_cast<float (C::*)() const>(&C::timePlayToShowAdReduce),
                    static_cast<void (C::*)(float)>(&C::timePlayToShowAdReduce)>("timePlayToShowAdReduce"),
    PropertyBinding<static_cast<float (C::*)() const>(&C::timePlayToShowOpenAd),
                    static_cast<void (C::*)(float)>(&C::timePlayToShowOpenAd)>("timePlayToShowOpenAd"),
    PropertyBinding<static_cast<float (C::*)() const>(&C::timeToWaitOpenAd),
                    static_cast<void (C::*)(float)>(&C::timeToWaitOpenAd)>("timeToWaitOpenAd"),
    FieldBinding<&C::adShowInterFTUE>("adShowInterFTUE"),
    // The repairing getter: a negative stored value goes out (and is read back over) as 0.
    PropertyBinding<static_cast<std::int32_t (C::*)()>(&C::adShowFromLevel),
                    static_cast<void (C::*)(std::int32_t)>(&C::adShowFromLevel)>("adShowFromLevel"),
    PropertyBinding<static_cast<bool (C::*)() const>(&C::adInterOnComplete),
                    static_cast<void (C::*)(bool)>(&C::adInterOnComplete)>("adInterOnComplete"),
    FieldBinding<&C::adUseBackup>("adUseBackup"),
    FieldBinding<&C::adUseBackupRewardInter>("adUseBackupRewardInter"),
    FieldBinding<&C::adUseBackupBannerInter>("adUseBackupBannerInter"),
    FieldBinding<&C::adUseOpenBackup>("adUseOpenBackup"),
    FieldBinding<&C::adUseNative>("adUseNative"),
    FieldBinding<&C::adUseInPlay>("adUseInPlay"),
    FieldBinding<&C::forceInterToReward>("forceInterToReward"),
    FieldBinding<&C::forceRewardToInter>("forceRewardToInter"),
    FieldBinding<&C::forceInterEverywhere>("forceInterEverywhere"),
    FieldBinding<&C::adInterOpenUnitId>("adInterOpenUnitId"),
    FieldBinding<&C::adMrecOpenUnitId>("adMrecOpenUnitId"),
    FieldBinding<&GameConfig::restartOnOpenGame>("restartOnOpenGame"),
};

// The read-back runs in its own order.
constexpr std::array<std::string_view, 25> kReadBackOrder = {
    "bundleVersion",
    "FTUE_Play",
    "FTUE_Level",
    "FTUE_LevelVariant",
    "FTUE_Character",
    "FTUE_CharacterSelect",
    "timePlayToShowAd",
    "timePlayToShowAdReduce",
    "timePlayToShowOpenAd",
    "timeToWaitOpenAd",
    "adShowInterFTUE",
    "adInterOnComplete",
    "adShowFromLevel",
    "adUseBackup",
    "adUseBackupRewardInter",
    "adUseBackupBannerInter",
    "adUseOpenBackup",
    "adUseNative",
    "adUseInPlay",
    "forceInterToReward",
    "forceRewardToInter",
    "forceInterEverywhere",
    "adInterOpenUnitId",
    "adMrecOpenUnitId",
    "restartOnOpenGame",
};

const Binding& BindingOf(std::string_view key) {
    for (const auto& b : kBindings) {
        if (b.key == key) {
            return b;
        }
    }
    // Reached when kReadBackOrder names a key that kBindings lacks. The reverse gives no error: a
    // binding missing from the order list is sent as a default but not read back, so a new key
    // must go into both lists.
    throw std::logic_error("no remote binding for " + std::string(key));
}

}  // namespace

FirebaseManager::RemoteDefaults FirebaseRemote::BuildDefaults(GameConfig& config) {
    FirebaseManager::RemoteDefaults defaults;
    for (const auto& b : kBindings) {
        defaults.emplace_back(std::string(b.key), b.current(config));
    }
    return defaults;
}

engine::Routine FirebaseRemote::Init() {
    GameConfig* config = gameConfig();
    // Returning here skips the whole staged start, analytics and messaging included, not just the
    // remote defaults.
    if (!config) {
        engine::Log::Error("[Firebase] FirebaseRemote.Init: the data hub has not loaded");
        co_return;
    }
    // The defaults are a copy taken before the start begins, so later changes to the config do not
    // reach the SDK. The 5 seconds apply to each stage, so the full start can take longer.
    co_await FirebaseManager::DoCheckStatus(BuildDefaults(*config), 5.0f);
}

engine::Routine FirebaseRemote::Get() {
    // Outside debug mode, values up to 12 hours old may come from the cache. After 2.5 seconds
    // ReadBack receives TimeOut, and an answer that arrives later is not passed to it.
    co_await FirebaseManager::DoFetchRemoteData(&ReadBack, 12, 2.5f);
}

void FirebaseRemote::ReadBack(FirebaseStatus status) {
    // Any other status leaves the settings as they are and prints no report.
    if (status != FirebaseStatus::Success) {
        return;
    }
    try {
        // Looked up anew instead of kept from Init, because the data hub may hold another object
        // by the time the fetch ends.
        GameConfig* config = gameConfig();
        if (!config) {
            throw std::runtime_error("[Firebase] FirebaseRemote: no GameConfig to write into");
        }
        // An exception part of the way through keeps the members written so far; nothing is rolled
        // back. It is caught here because Activated calls this method outside its own try block.
        ReadBackInto(*config);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    FirebaseManager::LogStatus();
}

void FirebaseRemote::ReadBackInto(GameConfig& config) {
    // Follows the list and not the table: FTUE_Level is written before FTUE_Character here, while
    // the defaults are built the other way round.
    for (auto key : kReadBackOrder) {
        // A string_view does not promise a closing null character, so the key is copied to get a
        // proper C string for readBack.
        const std::string k(key);
        BindingOf(key).readBack(config, k.c_str());
    }
}

// The pointer does not own the config and is null until the hub has loaded. Fetch it again after a
// wait and do not hold on to it; Init uses it only before its co_await suspends.
GameConfig* FirebaseRemote::gameConfig() {
    return DataManager::GameConfig.get();
}

}  // namespace Base
