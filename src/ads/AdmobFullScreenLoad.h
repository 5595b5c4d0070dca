// The load half of the AdMob full-screen pattern, run from a format's row: initialise the units once,
// load with unit rotation, take the loaded ad, report a failed load. Included by each format's file.
#pragma once

#include <exception>
#include <utility>

#include "admob/FullScreenAd.h"
#include "ads/AdmobFullScreenRow.h"
#include "ads/AdsManager.h"
#include "engine/core/BindWith.h"

namespace Base::Ads {

namespace admob_load {

// Hands a load to the SDK and marks it out until its answer clears `out`. A call that throws is logged and
// leaves the format as it was; true when the request went out.
template <class Call>
bool SendLoad(bool& out, Call&& call) {
    // The flag goes up before the call because an SDK that answers from inside it clears the flag
    // through OnFormatLoaded. Raised afterwards, it would stay up and block later loads.
    out = true;
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        out = false;
        AdsManager::LogException(e);
        return false;
    }
}

}  // namespace admob_load

template <class Ad>
void AdmobHelper::InitFormat(const FullScreenRow<Ad>& row) {
    // Only the first call reads the units; later calls go straight to the load step. An empty
    // warning string keeps ReadUnits quiet.
    if (!(this->*row.isInit)) {
        ReadUnits(AdsManager::SettingsAds()->AdmobRecord().*row.setting, this->*row.unit, this->*row.units,
                  row.warnMulti ? TAG() + row.name + " UnitId MULTI" : std::string());
        this->*row.isInit = true;
    }
    (this->*row.load)();
}

template <class Ad>
void AdmobHelper::LoadFormat(const FullScreenRow<Ad>& row) {
    AdsManager::Log(TAG() + row.loadStep + " status: " + ToString((this->*row.status)()));
    if ((this->*row.status)() == AdEvent::LoadRequest || this->*row.loadOut) {
        AdsManager::LogWarning(TAG() + row.name + " is loading --> return");
        return;
    }
    std::vector<std::string>& units = this->*row.units;
    if (row.warnSwitch && !units.empty()) {
        AdsManager::LogWarning(TAG() + row.name + " UnitId SWITCH ----------");
    }
    // PickUnit wraps unitIndex in place, and the lookup below relies on that: with two units, an
    // index of 2 comes back as 0.
    const std::string unit =
        PickUnit(units, this->*row.unitIndex, this->*row.unit, row.format, row.iosTestOnMac);
    // The field keeps the configured id even when PickUnit returned a test unit, so failure
    // reports and paid events name the configured one.
    if (!units.empty()) {
        this->*row.unit = units[static_cast<std::size_t>(this->*row.unitIndex)];
    }
    if (unit.empty()) {
        AdsManager::LogWarning(TAG() + row.name + " UnitId NULL or EMPTY --> return");
        return;
    }
    // An ad that can still show is announced again without a new request. Any other is destroyed
    // first, and an exception there is logged without stopping the load.
    if (std::shared_ptr<Ad>& ad = this->*row.ad) {
        if (ad->CanShowAd()) {
            (this->*row.ready)({});
            return;
        }
        try {
            ad->Destroy();
        } catch (const std::exception& e) {
            AdsManager::LogException(e);
        }
        if (row.releaseStale) {
            ad = nullptr;
        }
    }
    // The answer may arrive after this call returns, so it holds a pointer to the row; the rows
    // are static constants and outlive it.
    const FullScreenRow<Ad>* r = &row;
    const bool sent = admob_load::SendLoad(this->*row.loadOut, [&] {
        Ad::Load(row.trimUnit ? TrimUnitId(unit) : unit, admob::AdRequest{},
                 engine::Bind<void(std::shared_ptr<Ad>, std::optional<admob::AdError>)>(
                     this, [this, r](auto loaded, auto error) { this->OnFormatLoaded(*r, loaded, error); }));
    });
    // If the answer came during the call, the flag is already down and the ready or failed step
    // has run. Writing LoadRequest then would make the guard at the top refuse the next load.
    if (sent && this->*row.loadOut) {
        (this->*row.setStatus)(AdEvent::LoadRequest);
    }
}

template <class Ad>
void AdmobHelper::OnFormatLoaded(const FullScreenRow<Ad>& row, std::shared_ptr<Ad> ad,
                                 std::optional<admob::AdError> error) {
    // Cleared before either step runs, so a step that loads again is not stopped by this flag.
    this->*row.loadOut = false;
    // A missing ad without an error still fails, with a default AdError, so the failed step
    // receives an AdError either way.
    if (!ad || error) {
        (this->*row.loadFailed)(error.value_or(admob::AdError{}));
        return;
    }
    this->*row.ad = std::move(ad);
    if (row.logLoaded) {
        AdsManager::Log(TAG() + row.name + " loaded " + (this->*row.ad)->GetResponseInfo().ToString());
    }
    (this->*row.ready)({});
}

template <class Ad>
void AdmobHelper::ReportFormatLoadFailure(const FullScreenRow<Ad>& row, const std::any& obj) {
    // The pointer form of any_cast gives null for an empty or different value; such a call reports
    // nothing and does not rotate the unit.
    const admob::AdError* error = std::any_cast<admob::AdError>(&obj);
    if (!error) {
        return;
    }
    // The delay grows with the count: a step of 5 and a count of 2 report 15 seconds. The index
    // advances only after the report, so the log names the unit that failed.
    const std::int32_t count = this->*row.reloadCount;
    ReportLoadError(row.type, this->*row.placement, this->*row.item, this->*row.unit, *error,
                    row.reloadStep * static_cast<float>(count) + row.reloadStep, count, this->*row.reloadMax,
                    this->*row.unitIndex);
    (this->*row.unitIndex)++;
}

}  // namespace Base::Ads
