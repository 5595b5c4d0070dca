// How a shown rectangle ad appears on screen: a labelled plate at its place, above the game's canvases and
// below a full-screen ad.
#pragma once

#include "admob/Types.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace admob::detail {

inline constexpr int kBannerSortingOrder = 25000;

// A plate of `size` at (x, y) in density-independent units from the screen's top left corner; null when
// the simulation draws nothing.
engine::Ref<engine::SceneObject> DrawBanner(AdSize size, int x, int y);

}  // namespace admob::detail
