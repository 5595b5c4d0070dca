#include "Base/UserDataBase.h"

namespace Base {

void UserDataBase::Describe(engine::nrbf::Fields<UserDataBase>& f) {
    using C = UserDataBase;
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
