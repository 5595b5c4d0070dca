// The one entry point through which the game asks for ads. Until the mediator service is set up in
// the scene, every request is answered once, at once, so callers that act on the answer go on.
#pragma once

#include <string>

#include "ads/AdVocabulary.h"

namespace Base::Ads {

class AdsManager {
public:
    // Asks for an interstitial; `onSuccess` receives every answer of the request (at least one).
    static void ShowInterstitial(AdResultCallback onSuccess, std::string placementName,
                                 std::string itemName = "default", bool forceToShow = false);
};

}  // namespace Base::Ads
