/*
 * Applies changes to the saved user profile and reports them. The setters here compare the new
 * value with the stored one and, where it differs and passes the floor if there is one, store it
 * and send it as a user property. The VIP, removed-ads and currency setters then raise a static
 * event, so listeners run after the fields are updated. Describe ties the fields to the names they
 * carry in saved data.
 */
#include "Base/UserDataBase.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "analytics/FirebaseManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Base {

// These events are static, so one set of listeners serves all instances and an event doesn't say
// which profile object changed.
engine::Event<bool> UserDataBase::OnVIPChanged;
engine::Event<bool> UserDataBase::OnRemovedAdsChanged;
engine::Event<int, int> UserDataBase::OnSoftCurrencyChanged;
engine::Event<int, int> UserDataBase::OnHardCurrencyChanged;

// Lower-casing means that "is_VIP" goes out as "is_vip" and "total_timePlay" as "total_timeplay".
// A std::exception is logged and goes no further, so a failed report can't stop a setter halfway
// through its updates.
void UserDataBase::SetUserProperty(const std::string& title, const std::string& value) {
    try {
        std::string lower = title;
        // The lambda takes an unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a signed char can give for non-ASCII bytes.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        FirebaseManager::SetUser(lower, value);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void UserDataBase::SetUserProperty(const std::string& title, std::int64_t value) {
    SetUserProperty(title, std::to_string(value));
}

void UserDataBase::SetUserProperty(const std::string& title, bool value) {
    // The explicit std::string selects the text overload. A bare const char* converts to bool in
    // preference to std::string, so this overload would call itself without end.
    SetUserProperty(title, std::string(value ? "True" : "False"));
}

namespace {

// Stores a changed value, then mirrors it into the user property; values equal to the stored
// one, or below the floor, change nothing.
template <class F>
bool Store(F& field, F value, const char* title, F floor) {
    // A lower value isn't refused as such: with a floor of 1, a field at 5 accepts 3, while 0
    // leaves it at 5.
    if (value == field || value < floor) {
        return false;
    }
    field = value;
    // The cast settles the overload, since a 32-bit value converts equally well to std::int64_t
    // and to bool and the call would be ambiguous.
    UserDataBase::SetUserProperty(title, static_cast<std::int64_t>(value));
    return true;
}

// The result tells the caller whether the flag really changed, and so whether an event is due.
bool StoreFlag(bool& field, bool value, const char* title) {
    if (value == field) {
        return false;
    }
    field = value;
    UserDataBase::SetUserProperty(title, value);
    return true;
}

}  // namespace

void UserDataBase::isNew(bool v) {
    StoreFlag(_isNew, v, "is_new");
}

void UserDataBase::isRemovedAds(bool v) {
    if (StoreFlag(_isRemovedAds, v, "is_removed_ads")) {
        OnRemovedAdsChanged.Raise(v);
    }
}

void UserDataBase::isVIP(bool v) {
    if (StoreFlag(_isVip, v, "is_VIP")) {
        OnVIPChanged.Raise(v);
    }
}

void UserDataBase::versionInstall(std::int32_t v) {
    // The lowest 32-bit value as floor switches that test off, so zero and negative versions are
    // accepted too.
    Store<std::int32_t>(_versionInstall, v, "version_install", std::numeric_limits<std::int32_t>::min());
}

void UserDataBase::versionCurrent(std::int32_t v) {
    Store<std::int32_t>(_versionCurrent, v, "version_current", std::numeric_limits<std::int32_t>::min());
}

void UserDataBase::session(std::int32_t v) {
    // With a floor of 1, this setter can't put the count back to 0; the counters below follow the
    // same rule.
    Store<std::int32_t>(_session, v, "session", 1);
}
void UserDataBase::totalPlay(std::int64_t v) {
    Store<std::int64_t>(_totalPlay, v, "total_play", 1);
}
void UserDataBase::totalTimePlay(std::int64_t v) {
    Store<std::int64_t>(_totalTimePlay, v, "total_timePlay", 1);
}
void UserDataBase::adInterstitial(std::int64_t v) {
    Store<std::int64_t>(_adInterstitial, v, "ad_interstitial", 1);
}
void UserDataBase::adRewarded(std::int64_t v) {
    Store<std::int64_t>(_adRewarded, v, "ad_rewarded", 1);
}
void UserDataBase::adBanner(std::int64_t v) {
    Store<std::int64_t>(_adBanner, v, "ad_banner", 1);
}

// The references point at one currency's fields, so the same steps serve both. Going from 100 to
// 70 adds 30 to spend and raises (30, 70); going on to 120 adds 50 to earn and raises (50, 120).
// The amount has no sign, so it doesn't tell a listener which way the total moved.
void UserDataBase::SetCurrency(std::int32_t value, std::int32_t& total, std::int32_t& earn,
                               std::int32_t& spend, const char* kind, engine::Event<int, int>& changed) {
    if (value == total) {
        return;
    }
    const std::string prefix = std::string(kind) + "_currency";
    std::int32_t difference;
    if (value < total) {
        difference = total - value;
        spend += difference;
        SetUserProperty(prefix + "_spend", static_cast<std::int64_t>(spend));
    } else {
        difference = value - total;
        earn += difference;
        SetUserProperty(prefix + "_earn", static_cast<std::int64_t>(earn));
    }
    total = value;
    SetUserProperty(prefix, static_cast<std::int64_t>(total));
    // Raised last, so a listener that reads the profile finds the new total and sums in place.
    changed.Raise(difference, total);
}

void UserDataBase::totalSoftCurrency(std::int32_t v) {
    SetCurrency(v, _totalSoftCurrency, _totalSoftEarn, _totalSoftSpend, "soft", OnSoftCurrencyChanged);
}

void UserDataBase::totalHardCurrency(std::int32_t v) {
    SetCurrency(v, _totalHardCurrency, _totalHardEarn, _totalHardSpend, "hard", OnHardCurrencyChanged);
}

// A getter that can write: the first read without a group stores and sends the drawn one, and
// later reads return it without sending.
engine::nrbf::Text UserDataBase::abTesting() {
    if (!_abTesting || _abTesting->empty()) {
        static constexpr const char* kGroups[] = {"A", "B", "C"};
        _abTesting = kGroups[engine::random().Range(0, 3)];
        SetUserProperty("ab_testing", *_abTesting);
    }
    return _abTesting;
}

// The first group wins. A null or empty value is ignored, and so is a value that arrives after a
// group was assigned or drawn, so one meant to be assigned must come before the first read.
void UserDataBase::abTesting(const engine::nrbf::Text& v) {
    if (!v || v->empty() || (_abTesting && !_abTesting->empty())) {
        return;
    }
    SetUserProperty("ab_testing", *v);
    _abTesting = v;
}

void UserDataBase::Describe(engine::nrbf::Fields<UserDataBase>& f) {
    using C = UserDataBase;
    // The strings are separate from the C++ member names, so a member can be renamed as long as
    // its string stays the same.
    f.Private("_isNew", &C::_isNew)
        .Protected("_isRemovedAds", &C::_isRemovedAds)
        .Protected("_isVip", &C::_isVip)
        .Protected("_totalSoftCurrency", &C::_totalSoftCurrency)
        .Private("_totalSoftEarn", &C::_totalSoftEarn)
        .Private("_totalSoftSpend", &C::_totalSoftSpend)
        .Private("_totalHardCurrency", &C::_totalHardCurrency)
        .Private("_totalHardEarn", &C::_totalHardEarn)
        .Private("_totalHardSpend", &C::_totalHardSpend)
        .Private("_versionInstall", &C::_versionInstall)
        .Private("_versionCurrent", &C::_versionCurrent)
        .Private("_session", &C::_session)
        .Private("_totalPlay", &C::_totalPlay)
        .Private("_totalTimePlay", &C::_totalTimePlay)
        .Private("_adInterstitial", &C::_adInterstitial)
        .Private("_adRewarded", &C::_adRewarded)
        .Public("_adBanner", &C::_adBanner)
        .Private("_abTesting", &C::_abTesting)
        // Automatically stored properties keep the names old saves carry.
        .Private("<user_id>k__BackingField", &C::_user_id)
        .Private("<advertising_id>k__BackingField", &C::_advertising_id)
        .Private("<appsflyer_id>k__BackingField", &C::_appsflyer_id)
        .Private("<ironSource_id>k__BackingField", &C::_ironSource_id);
}

}  // namespace Base
