// The show half of the AdMob full-screen pattern, run from a format's row: take the request's names, run
// the format's steps before the hand-over, subscribe to the ad and show it, or answer not ready and reload.
// Included by each format's file.
#pragma once

#include <type_traits>
#include <utility>

#include "admob/FullScreenAd.h"
#include "ads/AdmobFullScreenRow.h"
#include "ads/AdsManager.h"
#include "engine/core/BindWith.h"
#include "engine/core/Routine.h"

namespace Base::Ads {

template <class Ad>
void AdmobHelper::LogFormatShowFailure(const FullScreenRow<Ad>& row, const std::any& obj) {
    const admob::AdError* error = std::any_cast<admob::AdError>(&obj);
    const std::string message = error && AdsManager::IsDebug() ? error->message : row.hiddenError;
    AdsManager::LogError(TAG() + row.name + " show failed: " + message);
}

template <class Ad>
void AdmobHelper::ShowFormat(const FullScreenRow<Ad>& row, AdResultCallback onSuccess,
                             std::string placementName, std::string itemName) {
    this->*row.placement = std::move(placementName);
    this->*row.item = std::move(itemName);
    if (!(this->*row.isInit)) {
        (this->*row.init)();
    }
    StartRoutine(row.showRoutine, ShowFormatRoutine(&row, std::move(onSuccess)));
}

template <class Ad>
engine::Routine AdmobHelper::ShowFormatRoutine(const FullScreenRow<Ad>* row, AdResultCallback onSuccess) {
    if ((this->*row->ad) && (this->*row->ad)->CanShowAd()) {
        if (row->logShow) {
            AdsManager::Log(TAG() + row->name + " show " + this->*row->placement);
        }
        engine::Routine before = (this->*row->beforeHandOver)(onSuccess);
        co_await before;
        HandOverFormat(*row);
        co_return;
    }
    const AdEvent answer = Unavailable(row->notReadyOnline, row->notReadyOffline);
    (this->*row->setStatus)(answer);
    onSuccess(answer, row->type);
    this->*row->reloadCount = 0;
    (this->*row->load)();  // a load still out is left to finish
}

template <class Ad>
void AdmobHelper::HandOverFormat(const FullScreenRow<Ad>& row) {
    Ad* ad = (this->*row.ad).get();
    if (!ad) {
        (this->*row.showFailed)(admob::AdError{admob::kErrorNotReady, row.gone});
        return;
    }
    const std::string unit = this->*row.unit;
    if (row.impression) {
        ad->OnAdImpressionRecorded = engine::BindWith<void()>(this, row.impression, std::any{});
    }
    ad->OnAdFullScreenContentFailed = engine::Bind(this, row.showFailed);
    ad->OnAdFullScreenContentClosed = engine::BindWith<void()>(this, row.close, std::any{});
    ad->OnAdPaid = [unit](const admob::AdValue& value) {
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, unit);
    };
    if constexpr (std::is_same_v<Ad, admob::InterstitialAd>) {
        ad->Show();
    } else {
        ad->Show(engine::Bind(this, row.reward));
    }
}

}  // namespace Base::Ads
