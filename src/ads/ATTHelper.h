// The tracking-consent step of start-up and of the mediator's initialisation: this build shows no prompt;
// it starts the ad-revenue reporting once per process and waits a tenth of a second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Base::Ads {

class ATTHelper : public engine::Behaviour {
public:
    static bool isAppsFlyerAdRevenueStarted;
    static engine::Routine DOCheckATT();
};

}  // namespace Base::Ads
