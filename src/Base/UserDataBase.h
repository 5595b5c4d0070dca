// The service layer's part of the user profile: ad and play counters, currency totals,
// versions and first-run flags. Setters mirror each change into an analytics user property.
#pragma once

#include <cstdint>

#include "Base/PlayerDataBase.h"
#include "engine/core/Event.h"

namespace Base {

class UserDataBase : public PlayerDataBase {
public:
    std::int64_t _adBanner = 0;

    bool isNew() const { return _isNew; }
    void isNew(bool v);
    bool isRemovedAds() const { return _isRemovedAds; }
    void isRemovedAds(bool v);
    bool isVIP() const { return _isVip; }
    void isVIP(bool v);
    std::int32_t totalSoftCurrency() const { return _totalSoftCurrency; }
    void totalSoftCurrency(std::int32_t v);
    std::int32_t totalHardCurrency() const { return _totalHardCurrency; }
    void totalHardCurrency(std::int32_t v);
    std::int32_t versionInstall() const { return _versionInstall; }
    void versionInstall(std::int32_t v);
    std::int32_t versionCurrent() const { return _versionCurrent; }
    void versionCurrent(std::int32_t v);
    std::int32_t session() const { return _session; }
    void session(std::int32_t v);
    std::int64_t totalPlay() const { return _totalPlay; }
    void totalPlay(std::int64_t v);
    std::int64_t totalTimePlay() const { return _totalTimePlay; }
    void totalTimePlay(std::int64_t v);
    std::int64_t adInterstitial() const { return _adInterstitial; }
    void adInterstitial(std::int64_t v);
    std::int64_t adRewarded() const { return _adRewarded; }
    void adRewarded(std::int64_t v);
    std::int64_t adBanner() const { return _adBanner; }
    void adBanner(std::int64_t v);

    // Drawn once ("A", "B" or "C") when empty; once stored, it never changes.
    engine::nrbf::Text abTesting();
    void abTesting(const engine::nrbf::Text& v);

    const engine::nrbf::Text& user_id() const { return _user_id; }
    void user_id(engine::nrbf::Text v) { _user_id = std::move(v); }
    const engine::nrbf::Text& advertising_id() const { return _advertising_id; }
    void advertising_id(engine::nrbf::Text v) { _advertising_id = std::move(v); }
    const engine::nrbf::Text& appsflyer_id() const { return _appsflyer_id; }
    void appsflyer_id(engine::nrbf::Text v) { _appsflyer_id = std::move(v); }
    const engine::nrbf::Text& ironSource_id() const { return _ironSource_id; }
    void ironSource_id(engine::nrbf::Text v) { _ironSource_id = std::move(v); }

    // Earn and spend sums, which only the currency setters write.
    std::int32_t totalSoftEarn() const { return _totalSoftEarn; }
    std::int32_t totalSoftSpend() const { return _totalSoftSpend; }
    std::int32_t totalHardEarn() const { return _totalHardEarn; }
    std::int32_t totalHardSpend() const { return _totalHardSpend; }

    // Sends the user property named by the title in lower case, with the value's text form
    // (integers in decimal, booleans as "True" or "False").
    static void SetUserProperty(const std::string& title, const std::string& value);
    static void SetUserProperty(const std::string& title, std::int64_t value);
    static void SetUserProperty(const std::string& title, bool value);

    using VIPChangedDelegate = engine::Delegate<void(bool)>;
    using RemovedAdsChangedDelegate = engine::Delegate<void(bool)>;
    using DataChangedDelegate = engine::Delegate<void(int, int)>;
    static engine::Event<bool> OnVIPChanged;
    static engine::Event<bool> OnRemovedAdsChanged;
    // (changed amount, always positive; new total)
    static engine::Event<int, int> OnSoftCurrencyChanged;
    static engine::Event<int, int> OnHardCurrencyChanged;

    static void Describe(engine::nrbf::Fields<UserDataBase>& f);

protected:
    bool _isRemovedAds = false;
    bool _isVip = false;
    std::int32_t _totalSoftCurrency = 0;

private:
    // Shared by the soft and hard currency setters.
    static void SetCurrency(std::int32_t value, std::int32_t& total, std::int32_t& earn, std::int32_t& spend,
                            const char* kind, engine::Event<int, int>& changed);

    bool _isNew = false;
    std::int32_t _totalSoftEarn = 0;
    std::int32_t _totalSoftSpend = 0;
    std::int32_t _totalHardCurrency = 0;
    std::int32_t _totalHardEarn = 0;
    std::int32_t _totalHardSpend = 0;
    std::int32_t _versionInstall = 0;
    std::int32_t _versionCurrent = 0;
    std::int32_t _session = 0;
    std::int64_t _totalPlay = 0;
    std::int64_t _totalTimePlay = 0;
    std::int64_t _adInterstitial = 0;
    std::int64_t _adRewarded = 0;
    engine::nrbf::Text _abTesting;
    engine::nrbf::Text _user_id;
    engine::nrbf::Text _advertising_id;
    engine::nrbf::Text _appsflyer_id;
    engine::nrbf::Text _ironSource_id;
};

}  // namespace Base
