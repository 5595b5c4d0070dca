/*
 * Builds the GameData record of a played game, with many values at the edges of their types:
 * integer limits, non-ASCII text, empty and absent strings, and one record reached by two paths.
 * Small builders make the configuration, user, stages, vehicle and wheels, and PlayedGameData
 * joins them into one graph of shared pointers. Some fields are assigned as plain members, others
 * through AssignRaw, which takes the field's name as text. The data is fixed apart from the number
 * of extra wheels the caller asks for.
 */
#include "PlayedGame.h"

#include <cstdint>
#include <limits>
#include <string>

namespace house_save {
namespace {

using Base::CurrencyType;
using engine::nrbf::AssignRaw;
using engine::nrbf::Text;

// The literal is split where c or d follows a hex escape. Such an escape has no length limit and
// both letters are hex digits, so in one piece they would be read as part of the escape.
const std::string kUnicode =
    "\xC3\x9Cn\xC3\xAF"
    "c\xC3\xB8"
    "d\xC3\xA9 \xE2\x9C\x93";  // "Ünïcødé ✓"

std::shared_ptr<Base::GameConfig> Config() {
    auto c = std::make_shared<Base::GameConfig>();
    c->restartOnOpenGame = false;
    c->bundleVersion = std::numeric_limits<std::int32_t>::max();
    c->FTUE_Play = false;
    c->_FTUE_Character = kUnicode;
    c->_FTUE_CharacterSelect = true;
    c->_FTUE_Level = "level_03";
    // No value at all, in contrast to the empty text that User gives countryCode.
    c->_FTUE_LevelVariant = std::nullopt;
    c->_timePlayToShowAd = 12.25f;
    c->_timePlayToShowAdReduce = -0.3f;
    c->_timeToWaitOpenAd = 0.1f;
    // Exact as a float: 123456 takes 17 bits and the fraction, 101/128, takes the other 7 of the
    // 24 available.
    c->_timePlayToShowOpenAd = 123456.7890625f;
    c->_adShowFromLevel = -3;
    c->_adInterOnComplete = false;
    c->adShowInterFTUE = 0;
    c->adUseBackup = true;
    c->adUseBackupBannerInter = true;
    c->adUseOpenBackup = true;
    c->adUseInPlay = true;
    c->forceInterToReward = true;
    c->forceInterEverywhere = true;
    c->adMrecOpenUnitId = "unit/shared-42";
    c->adInterOpenUnitId = "unit/shared-42";
    c->_reviceCountDown = 7;
    c->_reviceCountMax = -1;
    c->_reviceNoThankCountDown = 0;
    c->_reviceFree = std::numeric_limits<std::int32_t>::min();
    c->_reviceType = CurrencyType::Hard;
    return c;
}

std::shared_ptr<Base::UserData> User() {
    auto u = std::make_shared<Base::UserData>();
    u->totalWin = 11;
    u->totalComplete = 25;
    AssignRaw(*u, "_isFirstTime", false);
    AssignRaw(*u, "_levelPoint", 2.75f);
    AssignRaw(*u, "_winPoint", 0.15f);
    AssignRaw(*u, "_losePoint", -1.5f);
    AssignRaw(*u, "_winStreak", 3);
    AssignRaw(*u->levelData, "_process", 0.001f);
    AssignRaw(*u->levelData, "_level", 12);
    u->levelData->processBase = 1200;
    u->levelData->processStep = 50;
    u->levelData->processScale = 2.5f;
    // Below the 32-bit minimum of about -2.1 billion, so it needs a 64-bit field.
    u->_adBanner = -9000000000;
    u->id = "player-0001";
    u->name = kUnicode;
    u->countryCode = "";
    AssignRaw(*u, "UserDataBase+_isNew", true);
    AssignRaw(*u, "_isRemovedAds", true);
    AssignRaw(*u, "_isVip", true);
    // The balances agree with the totals that follow: 2000 earned less 500 spent is 1500 soft, 10
    // less 6 is 4 hard. Nothing here computes them, so change them together.
    AssignRaw(*u, "_totalSoftCurrency", 1500);
    AssignRaw(*u, "UserDataBase+_totalSoftEarn", 2000);
    AssignRaw(*u, "UserDataBase+_totalSoftSpend", 500);
    AssignRaw(*u, "UserDataBase+_totalHardCurrency", 4);
    AssignRaw(*u, "UserDataBase+_totalHardEarn", 10);
    AssignRaw(*u, "UserDataBase+_totalHardSpend", 6);
    AssignRaw(*u, "UserDataBase+_versionInstall", 100);
    AssignRaw(*u, "UserDataBase+_versionCurrent", 142);
    AssignRaw(*u, "UserDataBase+_session", 37);
    AssignRaw(*u, "UserDataBase+_totalPlay", std::int64_t{123456789012});
    AssignRaw(*u, "UserDataBase+_totalTimePlay", std::numeric_limits<std::int64_t>::max());
    // The explicit type matters for small values too: a bare 42 would reach AssignRaw as an int.
    AssignRaw(*u, "UserDataBase+_adInterstitial", std::int64_t{42});
    AssignRaw(*u, "UserDataBase+_adRewarded", std::int64_t{7});
    AssignRaw(*u, "UserDataBase+_abTesting", Text("B"));
    // The angle-bracket form is the name C# gives the hidden field behind an automatic property.
    AssignRaw(*u, "UserDataBase+<user_id>k__BackingField", Text("u-7f3a"));
    AssignRaw(*u, "UserDataBase+<appsflyer_id>k__BackingField", Text(""));
    AssignRaw(*u, "UserDataBase+<ironSource_id>k__BackingField", Text("Line 1\nLine \"2\"\t\\ end"));
    return u;
}

// Filled by position, so swapping two of the neighbouring counts, such as lose and win, would
// still compile.
struct LevelRow {
    const char* id;
    std::int32_t index, rank;
    float best;
    std::int32_t lose, win, play, complete;
    bool unlocked, owner, selected;
    std::int32_t count;
    std::int64_t trial;
};

std::shared_ptr<Base::StageLevelData> Level(const LevelRow& r) {
    auto l = std::make_shared<Base::StageLevelData>();
    AssignRaw(*l, "_currentRank", r.rank);
    l->bestRecord = r.best;
    l->totalLose = r.lose;
    l->totalWin = r.win;
    l->totalPlay = r.play;
    l->totalComplete = r.complete;
    l->id = r.id;
    l->index = r.index;
    l->isUnlocked = r.unlocked;
    l->isOwner = r.owner;
    l->isSelected = r.selected;
    l->count = r.count;
    // The prefix names the base class that declares the field. On an object that is itself an
    // ItemData, such as the off-road wheel, the plain name is used.
    AssignRaw(*l, "ItemData+_timeTrial", r.trial);
    return l;
}

std::shared_ptr<Base::StageData> Stages1() {
    auto s = std::make_shared<Base::StageData>();
    s->saveLevels->push_back(Level({"stage_1_level_1", 0, 3, 61.375f, 1, 2, 3, 4, true, true, false, 3, 0}));
    s->saveLevels->push_back(
        Level({"stage_1_level_2", 1, 0, 0.7f, 5, 0, 5, 0, false, false, true, 5, 638500000000000000}));
    s->name = "STAGE 1";
    s->id = "stage_1";
    s->isUnlocked = true;
    s->isOwner = true;
    s->isSelected = true;
    s->count = 3;
    return s;
}

std::shared_ptr<Base::StageData> Stages2() {
    auto s = std::make_shared<Base::StageData>();
    s->saveLevels->push_back(Level({"stage_2_level_1", 2, 1, -2.5f, 0, 1, 1, 1, true, true, false, 1, 0}));
    s->saveLevels->push_back(Level({"stage_2_level_2", 3, 0, 1e-7f, 0, 0, 0, 0, false, false, false, 0, 0}));
    s->id = "stage_2";
    std::string description;
    // A round adds 17 bytes plus the digits of k, so twelve rounds give 9 x 18 + 3 x 19 = 219
    // bytes. The character count is lower, as the car sign alone takes four bytes.
    for (int k = 1; k <= 12; ++k) {
        description +=
            "Tr\xC3\xA4"
            "ck " +
            std::to_string(k) + " \xF0\x9F\x9A\x97 \xE2\x80\x93 ";  // "Träck k 🚗 – "
    }
    s->description = description;
    s->isOwnerBy = CurrencyType::Ad;
    s->isOwnerPay = 2;
    s->count = 0;
    return s;
}

std::shared_ptr<Base::UpgradeItem> Upgrade(const char* name, const char* id) {
    auto u = std::make_shared<Base::UpgradeItem>();
    u->name = name;
    u->id = id;
    return u;
}

std::shared_ptr<Base::VehicleData> Vehicle() {
    auto topSpeed = Upgrade("Top Speed", "top_speed");
    topSpeed->maxLevel = 5;
    topSpeed->updateType = CurrencyType::Hard;
    topSpeed->priceBase = 1200;
    topSpeed->priceStep = 150;
    topSpeed->priceScale = 1.25f;
    // Agrees with its inputs: 1200 + 3 x 150 x 1.25 is 1762.5, cut to 1762, with 3 as the level
    // set below. It is stored as a number, so editing the inputs does not update it.
    AssignRaw(*topSpeed, "_price", 1762);
    topSpeed->pay = 2;
    topSpeed->currencyType = CurrencyType::Ad;
    topSpeed->valueBase = 190.5f;
    topSpeed->valueMax = 215.3f;
    AssignRaw(*topSpeed, "rewardPointBase", 60);
    AssignRaw(*topSpeed, "UpgradeItemSave+_currentLevel", 3);

    // Built once and used twice below; a second call to Upgrade would give a separate record with
    // equal values, not the same one.
    auto acceleration = Upgrade("Acceleration", "acceleration");
    AssignRaw(*acceleration, "_price", 1000);
    acceleration->valueBase = 30.0f;
    acceleration->valueMax = 40.0f;

    auto wheel = std::make_shared<Base::SpecialItem>();
    wheel->id = "wheel";
    wheel->templateName = "Wheel_07";

    auto v = std::make_shared<Base::VehicleData>();
    v->star = 3;
    v->_rank = "A";
    v->_current = acceleration;  // the same record as the list's second upgrade
    v->_upgradeList = {{topSpeed, acceleration}};
    v->_specialList = {{wheel}};
    v->name = "Red Car-2";
    v->id = "car_red";
    v->index = 4;
    v->isUnlocked = true;
    v->isOwnerBy = CurrencyType::VIP;
    v->isOwnerPay = 3;
    v->isOwner = true;
    v->isSelected = true;
    v->count = 9;
    AssignRaw(*v, "ItemData+_timeTrial", std::int64_t{637000000000000000});
    return v;
}

std::shared_ptr<Base::ItemData> Wheel(const char* id) {
    auto w = std::make_shared<Base::ItemData>();
    w->id = id;
    return w;
}

}  // namespace

// The extra wheels follow the three fixed ones, so 5 gives eight in all; zero or a negative number
// adds none.
std::shared_ptr<Base::GameData> PlayedGameData(int extraWheels) {
    auto g = std::make_shared<Base::GameData>();
    g->gameConfig = Config();
    g->userData = User();
    g->stageDatas = {{Stages1(), Stages2()}};
    g->vehicleDatas = {{Vehicle()}};

    auto basic = Wheel("wheel_basic");
    basic->isUnlocked = true;
    basic->isOwnerBy = CurrencyType::Level;
    basic->isOwner = true;
    basic->isSelected = true;
    basic->count = 5;
    auto sport = Wheel("wheel_sport");
    sport->isUnlocked = true;
    sport->isOwnerBy = CurrencyType::Ad;
    sport->isOwnerPay = 2;
    sport->count = 0;
    auto offroad = Wheel("wheel_offroad");
    offroad->name = "Off-Road";
    offroad->idThumb = "thumb_offroad";
    offroad->index = 2;
    offroad->description = "Grips on mud, sand and snow.";
    offroad->isPublish = false;
    offroad->unlock = CurrencyType::Hard;
    offroad->unlockPrice = 250;
    offroad->currencyType = CurrencyType::VIP;
    offroad->price = 999;
    offroad->isOwnerBy = CurrencyType::Other;
    offroad->isOwnerPay = 1;
    offroad->isOwner = true;
    offroad->count = std::numeric_limits<std::int32_t>::max();
    AssignRaw(*offroad, "_timeTrial", std::int64_t{638000000000000000});
    // Has to come before the loop: the assignment replaces the list, and wheels appended earlier
    // would be lost.
    g->wheelDatas = {{basic, sport, offroad}};
    for (int k = 0; k < extraWheels; ++k) {
        auto w = Wheel(("wheel_extra_" + std::to_string(k)).c_str());
        w->name = "Extra wheel " + std::to_string(k);
        w->index = 3 + k;
        // Wheel 0 is unlocked and owned, 1 is neither, 2 is just unlocked, 3 is just owned; the
        // pattern repeats after six wheels.
        w->isUnlocked = k % 2 == 0;
        w->isOwner = k % 3 == 0;
        w->count = k;
        g->wheelDatas->push_back(w);
    }
    // Leaves the member holding no list, which is a different state from an empty list.
    g->paintDatas.reset();
    return g;
}

}  // namespace house_save
