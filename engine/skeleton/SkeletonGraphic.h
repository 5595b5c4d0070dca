#pragma once
// The UI form of a skeletal animation: a graphic of a canvas, fitted into its rectangle and drawn in the
// canvas's order, sharing the world form's model (skins, tracks, completion events).

#include "engine/render/RenderRegistry.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public ui::Graphic, public Animated, public SkeletonPlayer {
public:
    void Draw(ui::UiDrawList& list, float alpha) const override;
    void Animate(float scaledDelta) override { AdvanceSkeleton(scaledDelta, *this); }
    bool AnimateNow() const override { return isActiveAndEnabled() && !pendingDestroy(); }

protected:
    void OnAttached() override;
    void OnDetached() override;
};

}  // namespace engine
