/*
 * A static flag limits the reporting start to the first call, while later calls still go through
 * the 0.1 second wait.
 */
#include "ads/ATTHelper.h"

#include "appsflyer/AppsFlyer.h"
#include "engine/core/Log.h"

namespace Base::Ads {

bool ATTHelper::isAppsFlyerAdRevenueStarted = false;

engine::Routine ATTHelper::DOCheckATT() {
    if (!isAppsFlyerAdRevenueStarted) {
        appsflyer::adrevenue::Start();
        engine::Log::Warning("[ATTHelper] AppsFlyerAdRevenue Start");
        isAppsFlyerAdRevenueStarted = true;
    }
    co_await engine::Seconds{0.1f};
}

}  // namespace Base::Ads
