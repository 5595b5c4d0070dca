/*
 * Holds the one loaded ads settings asset and answers questions about it: which network
 * combination is in use and which platform's unit ids apply. The asset is loaded on first demand
 * and shared through a static pointer until it is reset. The network combination lives in two
 * forms, a single flag and a list, and the two flagsNetWork overloads keep them in step. The free
 * functions at the end pick the platform and clean up unit-id text.
 */
#include "ads/AdsSettings.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Base::Ads {

std::shared_ptr<AdsSettings> AdsSettings::instance;

// A failed load leaves the pointer null, so the next call tries the load again.
std::shared_ptr<AdsSettings> AdsSettings::Instance() {
    if (!instance) {
        instance = engine::Resources::Load<AdsSettings>(fileName);
    }
    return instance;
}

// Only the cached pointer is dropped; whoever still holds the shared pointer keeps the old asset
// alive.
void AdsSettings::ResetInstance() {
    instance = nullptr;
}

namespace {

bool Has(const std::vector<AdMediation>& list, AdMediation m) {
    return std::find(list.begin(), list.end(), m) != list.end();
}

}  // namespace

// A flag that is already set wins; otherwise it is derived from the list and remembered. The
// default list of IRON and ADMOB gives 5, the value the setter's switch treats as that pair.
AdMediation AdsSettings::flagsNetWork() {
    if (_flagsNetWork != AdMediation::NONE) {
        return _flagsNetWork;
    }
    auto settings = Instance();
    if (!settings) {
        return AdMediation::NONE;
    }
    const auto& list = settings->adsNetWork;
    AdMediation derived = AdMediation::NONE;
    if (Has(list, AdMediation::IRON) && Has(list, AdMediation::ADMOB)) {
        derived = static_cast<AdMediation>(5);
    } else if (Has(list, AdMediation::MAX) && Has(list, AdMediation::ADMOB)) {
        derived = static_cast<AdMediation>(6);
    } else if (Has(list, AdMediation::ADMOB)) {
        derived = AdMediation::ADMOB;
    }
    // NONE is not remembered, so a list filled later is still picked up by the next call.
    if (derived != AdMediation::NONE) {
        _flagsNetWork = derived;
    }
    return derived;
}

void AdsSettings::flagsNetWork(AdMediation value) {
    if (value == _flagsNetWork) {
        return;
    }
    auto settings = Instance();
    if (!settings) {
        return;
    }
    _flagsNetWork = value;
    // The list must be emptied before the switch, because the getter called there would derive the
    // old combination again from a list that still holds entries.
    if (value == AdMediation::NONE) {
        settings->adsNetWork.clear();
    }
    auto& list = settings->adsNetWork;
    switch (static_cast<std::int32_t>(flagsNetWork())) {
        case 0:
            break;
        case 1:
            list = {AdMediation::IRON};
            showIRON = true;
            engine::Log::Info("Use Mediation: IRON");
            break;
        case 2:
            list = {AdMediation::MAX};
            engine::Log::Info("Use Mediation: MAX");
            break;
        case 4:
            list = {AdMediation::ADMOB};
            engine::Log::Info("Use Mediation: ADMOB");
            break;
        case 5:
            list = {AdMediation::IRON, AdMediation::ADMOB};
            showIRON = true;
            engine::Log::Info("Use Mediation: IRON + ADMOB");
            break;
        case 6:
            list = {AdMediation::MAX, AdMediation::ADMOB};
            engine::Log::Info("Use Mediation: MAX + ADMOB");
            break;
        // A value without a case, such as 3, ends with both the flag and the list empty.
        default:
            list.clear();
            _flagsNetWork = AdMediation::NONE;
            engine::Log::Error("NOT SUPPORT");
            break;
    }
}

bool UsesIOSRecords() {
    // This build has no macOS player; the desktop player reads the Android records.
    const auto p = engine::application().platform;
    return p == engine::RuntimePlatform::IPhonePlayer;
}

const AdUnitId& AdsSettings::AdmobRecord() const {
    return UsesIOSRecords() ? ADMOB_iOS : ADMOB_Android;
}

const AdUnitIdBase& AdsSettings::MaxRecord() const {
    return UsesIOSRecords() ? MAX_iOS : MAX_Android;
}

// The result has at least one piece: "a||b" gives "a", "" and "b", and an empty field gives one
// empty string.
std::vector<std::string> SplitUnitIds(const std::string& field) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = field.find('|', start);
        out.push_back(field.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) {
            return out;
        }
        start = bar + 1;
    }
}

std::string TrimUnitId(const std::string& id) {
    const char* ws = " \t\r\n\v\f";
    const std::size_t b = id.find_first_not_of(ws);
    if (b == std::string::npos) {
        return "";
    }
    const std::size_t e = id.find_last_not_of(ws);
    // For " ab " b is 1 and e is 2, so two characters are kept.
    return id.substr(b, e - b + 1);
}

}  // namespace Base::Ads
