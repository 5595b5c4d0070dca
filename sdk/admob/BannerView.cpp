/*
 * Simulates a banner ad: calls are recorded, a load is answered later through Runtime::After, and
 * the results reach the game through the On... callbacks. What is visible follows from the
 * loaded_, visible_ and destroyed_ flags, which the methods set before calling Redraw to rebuild
 * the plate from them. Delayed work holds a weak reference to alive_ and checks it before touching
 * the view, which may be gone by then.
 */
#include "admob/BannerView.h"

#include "admob/BannerDrawing.h"
#include "admob/MobileAds.h"
#include "admob/Runtime.h"
#include "engine/core/Engine.h"

namespace admob {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {
    // Reads the member, because the parameter of the same meaning has already been moved from.
    detail::Record("admob.BannerView.Create",
                   "{\"unit\":\"" + unitId_ + "\",\"position\":\"" + std::string(ToString(position)) + "\"}");
}

BannerView::BannerView(std::string unitId, AdSize size, int x, int y)
    : unitId_(std::move(unitId)), size_(size), position_(AdPosition::Custom), x_(x), y_(y) {
    detail::Record("admob.BannerView.Create", "{\"unit\":\"" + unitId_ + "\",\"position\":\"Custom\"}");
}

BannerView::~BannerView() {
    *alive_ = false;
    // The plate is a scene object, not owned by this view, so it would stay on screen if it were
    // not destroyed here.
    if (drawn_)
        engine::Destroy(drawn_.get());
}

// Always removes the old plate first, so it can be called after any change of state without
// leaving two. An ad that loads while hidden draws nothing now and appears with the next Show.
void BannerView::Redraw() {
    if (drawn_)
        engine::Destroy(drawn_.get());
    drawn_ = {};
    // Rectangles are drawn where they stand; the small banner strip is modelled but not drawn, so it never
    // covers the house.
    if (loaded_ && visible_ && !destroyed_ && size_ == AdSize::MediumRectangle() && engine::IsMainThread())
        drawn_ = detail::DrawBanner(size_, x_, y_);
}

void BannerView::LoadAd(const AdRequest& request) {
    std::string extras;
    for (const auto& [k, v] : request.extras) {
        // Puts a comma before each pair but the first: a=1 and b=2 become "a":"1","b":"2".
        extras += (extras.empty() ? "" : ",") + ("\"" + k + "\":\"" + v + "\"");
    }
    detail::Record("admob.banner.Load", "{\"unit\":\"" + unitId_ + "\",\"extras\":{" + extras + "}}");
    if (destroyed_) {
        return;
    }
    detail::Runtime& rt = detail::Runtime::Get("banner load");
    const sim::Settings settings = detail::CurrentSettings();
    const sim::FormatScript& script = settings.of(Format::Banner);
    // Simulates a network that stays silent: neither the loaded nor the failed callback follows.
    if (script.neverAnswer || settings.neverAnswerUnits.count(unitId_)) {
        return;
    }
    // rfind with position 0 can match only at the start, so this is a prefix test.
    const bool test = unitId_.rfind("standin-test-", 0) == 0;
    // The order decides the outcome: an empty id or a unit listed as failing never fills, not even
    // a test unit. Other test units fill without NextFills being asked.
    const bool fills = !unitId_.empty() && !settings.failingUnits.count(unitId_) &&
                       (test || rt.NextFills(Format::Banner, script.fillRate));
    const AdError error = unitId_.empty()
                              ? AdError{kErrorInvalidRequest, "Invalid request: the ad unit id is empty."}
                              : AdError{script.errorCode, script.errorMessage};
    std::weak_ptr<bool> alive = alive_;
    // The outcome and the error are fixed now and captured by value, so settings changed during
    // the wait do not affect this load.
    rt.After(script.loadSeconds, [this, alive, fills, error] {
        auto live = alive.lock();
        if (!live || !*live || destroyed_) {
            return;
        }
        // A failure leaves loaded_ as it was, so an ad from an earlier load stays on screen.
        if (!fills) {
            if (OnBannerAdLoadFailed) {
                OnBannerAdLoadFailed(error);
            }
            return;
        }
        loaded_ = true;
        // A new ad may count its own impression, even if the previous one already did.
        impressed_ = false;
        Redraw();
        if (OnBannerAdLoaded) {
            OnBannerAdLoaded();
        }
        ImpressionSoon();
    });
}

// Called after a load and after Show, because either can come last; the call that finds the banner
// both loaded and visible schedules the impression.
void BannerView::ImpressionSoon() {
    if (impressed_ || !loaded_ || !visible_ || destroyed_ || !engine::IsMainThread()) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    detail::Runtime::Get("banner impression").After(0.0f, [this, alive] {
        auto live = alive.lock();
        // The checks are repeated because Hide, Destroy or another queued impression may have come
        // in between. Two quick Show calls queue two of these, and only the first one counts.
        if (!live || !*live || impressed_ || !loaded_ || !visible_ || destroyed_) {
            return;
        }
        const sim::Settings settings = detail::CurrentSettings();
        if (!settings.recordImpression) {
            return;
        }
        // Set before the callbacks run, so a handler that calls Show does not cause a second
        // impression.
        impressed_ = true;
        detail::Record("admob.banner.Impression", "{\"unit\":\"" + unitId_ + "\"}");
        if (OnAdImpressionRecorded) {
            OnAdImpressionRecorded();
        }
        if (OnAdPaid) {
            OnAdPaid(AdValue{settings.paidMicros, settings.currency, AdValue::Precision::Estimated});
        }
    });
}

void BannerView::Show() {
    detail::Record("admob.banner.Show", "");
    visible_ = true;
    Redraw();
    ImpressionSoon();
}

// Keeps loaded_, so a later Show brings the same ad back without a new load.
void BannerView::Hide() {
    detail::Record("admob.banner.Hide", "");
    visible_ = false;
    Redraw();
}

// Final for this view: destroyed_ is never cleared, so later loads are recorded but go unanswered,
// and a pending one is dropped.
void BannerView::Destroy() {
    detail::Record("admob.banner.Destroy", "");
    destroyed_ = true;
    loaded_ = false;
    visible_ = false;
    Redraw();
}

void BannerView::SetPosition(AdPosition position) {
    detail::Record("admob.banner.SetPosition", "\"" + std::string(ToString(position)) + "\"");
    position_ = position;
}

void BannerView::SetPosition(int x, int y) {
    detail::Record("admob.banner.SetPosition", "[" + std::to_string(x) + "," + std::to_string(y) + "]");
    position_ = AdPosition::Custom;
    x_ = x;
    y_ = y;
    // A hidden or unloaded banner only stores the new place; the next Redraw uses it.
    if (drawn_)
        Redraw();
}

void BannerView::Click() {
    if (loaded_ && visible_ && OnAdFullScreenContentOpened) {
        OnAdFullScreenContentOpened();
    }
}

float BannerView::GetHeightInPixels() const {
    // Ad sizes are density-independent: a height of 250 at a device scale of 2 gives 500 pixels.
    return static_cast<float>(size_.height) * MobileAds::GetDeviceScale();
}

float BannerView::GetWidthInPixels() const {
    return static_cast<float>(size_.width) * MobileAds::GetDeviceScale();
}

}  // namespace admob
