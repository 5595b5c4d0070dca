#pragma once
// A screen-space canvas: the root of a UI tree, scaled from the 1080 x 1920 portrait reference to the
// screen, drawn over the sprites in its sort order (across all loaded scenes; hits follow the same order).
// A canvas below another one is part of it unless it overrides the sorting.
#include "engine/core/Behaviour.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    // 0 follows the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }

    // True for a canvas with no canvas above it.
    bool isRootCanvas() const;
    // Drawn and hit on its own: a root canvas, or a nested one that overrides the sorting.
    bool drawsItself() const { return isRootCanvas() || overrideSorting_; }
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit, and the canvas size in its units (screen / scale factor).
    float scaleFactor() const;
    Vector2 size() const;
    // Registration order, the tie-break between canvases of one sort order.
    std::uint64_t serial() const { return serial_; }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 reference_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    std::uint64_t serial_ = 0;
};

}  // namespace engine::ui
