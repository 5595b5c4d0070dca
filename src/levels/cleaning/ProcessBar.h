// The fill bar of the washing levels: one sprite renderer stretched along x or y; the level's tool fills it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class ProcessBar : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> fillSp;
    bool vertical = false;   // grows along y (height) instead of x (width)
    float sizeInput = 0.0f;  // fills whose target size is not above it are ignored
    float firstSize = 0.0f;  // the full length: the fill's size along the axis as the scene set it

    static constexpr float kFillSeconds = 0.15f;

    void OnCreate() override;

    // An absolute size along the bar's axis; the other dimension stays.
    void SetSize(float value);
    // Fills to the fraction toValue (capped at 1) of the full length, at once or over kFillSeconds. An
    // animated fill does not stop earlier ones still running.
    void Fill(float toValue, bool anim);

    // The fill's current size along the bar's axis.
    float size() const;

private:
    void ApplySize(const float& value) { SetSize(value); }
};
