// What every network adapter offers beyond the full-screen formats: ready notifications and the banner.
#pragma once

#include <any>

#include "ads/AdVocabulary.h"

namespace Base::Ads {

class IAdsBase {
public:
    virtual ~IAdsBase() = default;
    virtual void RewardOnReady(std::any obj = {}) { (void)obj; }
    virtual void InterOnReady(std::any obj = {}) { (void)obj; }
    virtual void BannerInit() {}
    virtual void BannerLoad() {}
    virtual void BannerShow() {}
    virtual void BannerHide() {}
    virtual void BannerDestroy() {}
    virtual void BannerPosition(BannerPos pos) { (void)pos; }
};

}  // namespace Base::Ads
