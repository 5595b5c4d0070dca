// The ads layer's authored data: the settings asset, the mediator's object template with its adapters, and
// the main-thread dispatcher's template.
#pragma once

#include "engine/core/Resources.h"

namespace scenes {

void RegisterAds(engine::Resources& resources);

}  // namespace scenes
