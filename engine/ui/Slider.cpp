/*
 * Keeps a number within two limits and mirrors it in the anchors of a fill and a handle. Value
 * writes end in Set, which clamps, stores, moves the visuals and then notifies. Pointer input
 * takes the same path: FollowPointer turns a screen position into a fraction of the track and
 * hands it to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, and the limits may be crossed, for instance while they
    // are being set one after the other.
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    float c = std::clamp(v, lo, hi);
    return whole_ ? std::round(c) : c;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has changed: value 5 in 0..10
    // sits at 0.5, and in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float clamped = Clamp(v);
    // Also ends the recursion when a listener writes the same value back.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (max_ == min_) {
        return 0.0f;
    }
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    // With limits 10 and 20, 0.25 gives 12.5, which Clamp rounds to 13 for whole numbers.
    SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

// Writes only the anchors on the sliding axis; the other axis keeps its layout. At n = 0.3 the
// fill spans 0 to 0.3 and the handle sits at 0.3; reversed, the fill spans 0.7 to 1 and the handle
// sits at 0.7.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    auto set = [vertical](Vector2& v, float x) { (vertical ? v.y : v.x) = x; };
    if (RectTransform* fill = fill_.get()) {
        Vector2 lo = fill->anchorMin();
        Vector2 hi = fill->anchorMax();
        set(lo, reversed ? 1.0f - n : 0.0f);
        set(hi, reversed ? 1.0f : n);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 lo = handle->anchorMin();
        Vector2 hi = handle->anchorMax();
        float at = reversed ? 1.0f - n : n;
        set(lo, at);
        set(hi, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::FollowPointer(const PointerEventData& e) {
    // The area the handle or fill moves in, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handle_.get()) {
        area = h->parentRect();
    } else if (RectTransform* f = fill_.get()) {
        area = f->parentRect();
    }
    if (area == nullptr) {
        area = &RectOf(sceneObject());
    }
    Canvas* canvas = area->rootCanvas();
    Vector2 p = EventSystem::Of(world()).ScreenToCanvas(canvas, e.position);
    Rect r = area->canvasRect();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float extent = vertical ? r.height : r.width;
    // A track without length has no fraction to compute, so the value stays.
    if (extent <= 0.0f) {
        return;
    }
    // Both p and r are in root canvas units. A track from x = -100 with width 200 and the pointer
    // at 50 gives 0.75, or 0.25 when reversed.
    float n = vertical ? (p.y - r.y) / extent : (p.x - r.x) / extent;
    SetNormalizedValue(reversed ? 1.0f - n : n);
}

void Slider::OnUiPointerDown(const PointerEventData& e) {
    // The base runs first, so onPress listeners still see the value from before the jump to the
    // pointer.
    Selectable::OnUiPointerDown(e);
    FollowPointer(e);
}

void Slider::OnUiDrag(const PointerEventData& e) {
    FollowPointer(e);
}

}  // namespace engine::ui
