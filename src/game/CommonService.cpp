/*
 * Applies the frame rate once and the time scale on each update, and listens for click events
 * while enabled. An accepted click requests an interstitial named after the clicked prop.
 */
#include "game/CommonService.h"

#include "ads/AdsManager.h"
#include "data/EventDispatcherExtension.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {
void Ignore(Base::Ads::AdEvent, Base::Ads::AdType) {}
}  // namespace

void CommonService::OnCreate() {
    engine::application().targetFrameRate = 60;
}

void CommonService::OnEnable() {
    Base::EventDispatcherExtension::RegisterListener(this, Base::EventID::OnClick,
                                                     engine::Bind(this, &CommonService::OnClickEvent));
}

void CommonService::OnDisable() {
    Base::EventDispatcherExtension::RemoveListener(this, Base::EventID::OnClick,
                                                   engine::Bind(this, &CommonService::OnClickEvent));
}

void CommonService::OnUpdate() {
    // Written on each update, so a scale set elsewhere lasts only until the next one; change
    // timeScale instead.
    engine::time().scale = timeScale;
}

void CommonService::OnClickEvent(engine::Component* sender, std::any parameter) {
    (void)sender;
    // The pointer form of any_cast gives null for a payload that is not a string, where the
    // reference form would throw.
    const std::string* name = std::any_cast<std::string>(&parameter);
    if (!name)
        return;
    const engine::DateTime now = engine::clock().Now();
    // A clock that went back gives a negative span: clicks wait until it has passed the last one again.
    if (lastClick && static_cast<double>(now.ticks - lastClick->ticks) / engine::DateTime::kTicksPerSecond <
                         kMinClickSeconds)
        return;
    // Only accepted clicks move the mark. With clicks at 0, 0.3 and 0.6 seconds, the second is
    // dropped and the third passes, being measured from the first.
    lastClick = now;
    Base::Ads::AdsManager::ShowInterstitial(&Ignore, "click_" + *name, "default", false);
}
