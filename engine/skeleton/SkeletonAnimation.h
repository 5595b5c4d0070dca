#pragma once
// The world form of a skeletal animation: drawn at its object's transform in the scene's draw order,
// one skeleton unit per world unit, advanced in scaled time.

#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public Animated, public SkeletonPlayer {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float timeScale() const { return state().TimeScale(); }
    void SetTimeScale(float scale) { state().SetTimeScale(scale); }

    void Draw(RenderFrame& frame) const override;
    void Animate(float scaledDelta) override { AdvanceSkeleton(scaledDelta, *this); }
    bool AnimateNow() const override { return isVisible(); }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    Color color_ = Color::white();
};

}  // namespace engine
