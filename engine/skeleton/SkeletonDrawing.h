#pragma once
// Drawing a skeleton: each shown slot as its authored shape in its current colour, bobbing with the
// animation (names stay off the screen: players never see internal names).

#include "engine/math/Color.h"
#include "engine/render/raster/Affine2D.h"
#include "engine/render/raster/Raster.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

// The box around every slot, in skeleton units (x, y of the bottom left; y up).
PixelRect SkeletonBounds(const SkeletonData& data);

// `toPixels` maps skeleton units (y up) to pixels; `current` may be null.
void DrawSkeleton(Raster& raster, const Skeleton& skeleton, const TrackEntry* current,
                  const Affine2D& toPixels, const Color& tint);

// The skeleton fitted into a UI rectangle, keeping its proportions, feet on the rect's bottom.
void DrawSkeletonInRect(Raster& raster, const Skeleton& skeleton, const TrackEntry* current, PixelRect rect,
                        const Color& tint);

}  // namespace engine
