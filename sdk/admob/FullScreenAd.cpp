/*
 * Answers ad loads from the simulation setting and takes a loaded ad from its show call to its
 * opening events. The static Load calls go through AdFactory, which settles fill or error at once
 * and leaves the answer to a Runtime timer. ShowAd claims the Runtime's single showing slot, and
 * Destroy closes the ad if it holds that slot. Nothing here resets shown_ or destroyed_, so an ad
 * gets one show.
 */
#include "admob/FullScreenAd.h"

#include <stdexcept>

#include "admob/AdScreen.h"
#include "admob/Runtime.h"
#include "engine/core/World.h"

namespace admob {

namespace detail {
namespace {

bool IsTestUnit(const std::string& unit) {
    return unit.rfind("standin-test-", 0) == 0;
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace
}  // namespace detail

// Makes the ads (their constructors are private) and answers their loads.
struct AdFactory {
    // The call is recorded before anything can stop it, so loads that throw or never answer are in
    // the journal too.
    template <class Ad>
    static void Load(Format format, const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> onLoaded) {
        std::string extras;
        for (const auto& [k, v] : request.extras) {
            extras += (extras.empty() ? "" : ",") + detail::Quoted(k) + ":" + detail::Quoted(v);
        }
        detail::Record(std::string("admob.") + std::string(ToString(format)) + ".Load",
                       "{\"unit\":" + detail::Quoted(unitId) + ",\"extras\":{" + extras + "}}");
        detail::Runtime& rt = detail::Runtime::Get("ad load");
        const sim::Settings settings = detail::CurrentSettings();
        const sim::FormatScript& script = settings.of(format);
        if (script.throwOnLoad) {
            throw std::runtime_error("admob: the " + std::string(ToString(format)) + " load call failed");
        }
        if (script.neverAnswer || settings.neverAnswerUnits.count(unitId)) {
            return;
        }
        // An empty id, a failing unit and a test unit are settled before NextFills is reached, so
        // they use up none of the fill spread. With fillRate 0 a test unit still fills, unless
        // failingUnits names it.
        std::optional<AdError> error;
        if (unitId.empty()) {
            error = AdError{kErrorInvalidRequest, "Invalid request: the ad unit id is empty."};
        } else if (settings.failingUnits.count(unitId) ||
                   (!detail::IsTestUnit(unitId) && !rt.NextFills(format, script.fillRate))) {
            error = AdError{script.errorCode, script.errorMessage};
        }
        // The static belongs to one template instance, so each Ad type counts by itself. Failed
        // loads take a number too: if the first load fails and the second fills, that ad's id ends
        // in -2.
        static int serial = 0;
        const int id = ++serial;
        rt.After(script.loadSeconds, [format, unitId, error, id, onLoaded = std::move(onLoaded)] {
            if (error) {
                onLoaded(nullptr, error);
                return;
            }
            std::shared_ptr<Ad> ad(new Ad(unitId));
            ad->response_.responseId = std::string(ToString(format)) + "-" + std::to_string(id);
            onLoaded(std::move(ad), std::nullopt);
        });
    }
};

FullScreenAd::FullScreenAd(Format format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

bool FullScreenAd::CanShowAd() const {
    return !shown_ && !destroyed_;
}

void FullScreenAd::Destroy() {
    detail::Record("admob.Destroy", "{\"format\":\"" + std::string(ToString(format_)) + "\"}");
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // Avoids Runtime::Get, which throws off the main thread or without a World. The comparison
    // with this keeps Destroy from closing another ad, and Close(false) gives no reward.
    if (engine::World* w = engine::World::currentOrNull(); w && w->IsMainThread()) {
        if (auto* rt = w->FindService<detail::Runtime>(); rt && rt->showing.get() == this) {
            rt->Close(false);
        }
    }
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onReward) {
    detail::Record(std::string("admob.") + std::string(ToString(format_)) + ".Show",
                   "{\"unit\":" + detail::Quoted(unitId_) + "}");
    detail::Runtime& rt = detail::Runtime::Get("ad show");
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    // Failures go through a zero-second timer, so the handler runs after ShowAd has returned; self
    // keeps the ad alive until then.
    auto fail = [&rt, self](int code, std::string message) {
        rt.After(0.0f, [self, code, message] {
            if (self->OnAdFullScreenContentFailed) {
                self->OnAdFullScreenContentFailed(AdError{code, message});
            }
        });
    };
    if (destroyed_ || shown_) {
        fail(kErrorAlreadyShown, "The ad has already been shown or destroyed.");
        return;
    }
    // Tested after shown_, so a second show of the ad on screen reports kErrorAlreadyShown.
    // Failing here leaves shown_ false, and the ad can be tried again later.
    if (rt.showing) {
        fail(kErrorAnotherAdShowing, "Another full-screen ad is showing.");
        return;
    }
    const sim::Settings settings = detail::CurrentSettings();
    // Set before the scripted failure, so a show that fails that way uses up the ad as well.
    shown_ = true;
    if (settings.of(format_).failShow) {
        fail(kErrorInternal, settings.of(format_).failShowMessage);
        return;
    }
    rt.showing = self;
    rt.onReward = std::move(onReward);
    rt.autoClose = settings.showSeconds > 0.0f;
    rt.showLeft = settings.showSeconds;
    if (settings.drawScreen) {
        rt.screen = &detail::AdScreen::Open(format_);
    }
    const AdValue paid{settings.paidMicros, settings.currency, AdValue::Precision::Estimated};
    const bool impression = settings.recordImpression;
    // Handlers are looked up when the timer fires, so one assigned just after the show call still
    // runs. Without an impression there is no paid event either.
    rt.After(0.0f, [self, paid, impression] {
        if (self->OnAdFullScreenContentOpened) {
            self->OnAdFullScreenContentOpened();
        }
        if (!impression) {
            return;
        }
        if (self->OnAdImpressionRecorded) {
            self->OnAdImpressionRecorded();
        }
        if (self->OnAdPaid) {
            self->OnAdPaid(paid);
        }
    });
}

void InterstitialAd::Load(const std::string& unitId, const AdRequest& request, Handler onLoaded) {
    AdFactory::Load<InterstitialAd>(Format::Interstitial, unitId, request, std::move(onLoaded));
}

void RewardedAd::Load(const std::string& unitId, const AdRequest& request, Handler onLoaded) {
    AdFactory::Load<RewardedAd>(Format::Rewarded, unitId, request, std::move(onLoaded));
}

void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest& request, Handler onLoaded) {
    AdFactory::Load<RewardedInterstitialAd>(Format::RewardedInterstitial, unitId, request,
                                            std::move(onLoaded));
}

void AppOpenAd::Load(const std::string& unitId, const AdRequest& request, Handler onLoaded) {
    AdFactory::Load<AppOpenAd>(Format::AppOpen, unitId, request, std::move(onLoaded));
}

}  // namespace admob
