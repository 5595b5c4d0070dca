/*
 * Converts between anchor-based settings and concrete rectangles. PlaceRect goes forward, based on
 * size = anchor span + size delta; the setters solve that relation backwards and edit the settings
 * in place. Here y grows upwards, so the top is the far edge, while layout insets count down from
 * it.
 */
#include "engine/ui/RectMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

float& Axis(Vec2f& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2f& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

Vec2f AnchorSpan(Vec2f parentSize, const RectSettings& s) {
    return {parentSize.x * (s.anchorMax.x - s.anchorMin.x), parentSize.y * (s.anchorMax.y - s.anchorMin.y)};
}

RectPlacement PlaceRect(const RectF& parentLocal, const RectSettings& s) {
    Vec2f span = AnchorSpan({parentLocal.width, parentLocal.height}, s);
    // A parent 400 wide with anchors at 0.25 and 0.75 has a span of 200, so a delta of -20 gives a
    // width of 180.
    Vec2f size{span.x + s.sizeDelta.x, span.y + s.sizeDelta.y};
    float anchorLeft = parentLocal.x + parentLocal.width * s.anchorMin.x;
    float anchorBottom = parentLocal.y + parentLocal.height * s.anchorMin.y;
    RectPlacement out;
    // The pivot fraction is applied to the anchor span, not to the final size, so a zero anchored
    // position puts the pivot at that fraction of the span.
    out.pivotInParent = {anchorLeft + span.x * s.pivot.x + s.anchoredPosition.x,
                         anchorBottom + span.y * s.pivot.y + s.anchoredPosition.y};
    out.local = {-size.x * s.pivot.x, -size.y * s.pivot.y, size.x, size.y};
    return out;
}

void SetSizeWithCurrentAnchors(RectSettings& s, Vec2f parentSize, int axis, float size) {
    Axis(s.sizeDelta, axis) = size - Axis(AnchorSpan(parentSize, s), axis);
}

// Touches one axis only, which lets the x and y layout passes write independently.
void SetInsetAndSizeFromParentEdge(RectSettings& s, RectEdge edge, float inset, float size) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Axis(s.anchorMin, axis) = anchor;
    Axis(s.anchorMax, axis) = anchor;
    Axis(s.sizeDelta, axis) = size;
    float pivot = Axis(s.pivot, axis);
    // With both anchors on the edge, the position is the pivot's distance from it, negative from a
    // far edge. Inset 10, size 40 and pivot 0.5 give 30 from the left and -30 from the top.
    Axis(s.anchoredPosition, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

Vec2f OffsetMin(const RectSettings& s) {
    return {s.anchoredPosition.x - s.sizeDelta.x * s.pivot.x,
            s.anchoredPosition.y - s.sizeDelta.y * s.pivot.y};
}

Vec2f OffsetMax(const RectSettings& s) {
    return {s.anchoredPosition.x + s.sizeDelta.x * (1.0f - s.pivot.x),
            s.anchoredPosition.y + s.sizeDelta.y * (1.0f - s.pivot.y)};
}

// Moves the lower-left corner and leaves the upper-right one in place. From position 0, size 100
// and pivot 0.5, changing the minimum from -50 to -30 gives size 80 and position 10, so the
// maximum is still 50.
void SetOffsetMin(RectSettings& s, Vec2f value) {
    Vec2f current = OffsetMin(s);
    Vec2f delta{value.x - current.x, value.y - current.y};
    s.sizeDelta = {s.sizeDelta.x - delta.x, s.sizeDelta.y - delta.y};
    s.anchoredPosition = {s.anchoredPosition.x + delta.x * (1.0f - s.pivot.x),
                          s.anchoredPosition.y + delta.y * (1.0f - s.pivot.y)};
}

// The mirror case: the lower-left corner stays, so the position moves by the pivot's share of the
// change.
void SetOffsetMax(RectSettings& s, Vec2f value) {
    Vec2f current = OffsetMax(s);
    Vec2f delta{value.x - current.x, value.y - current.y};
    s.sizeDelta = {s.sizeDelta.x + delta.x, s.sizeDelta.y + delta.y};
    s.anchoredPosition = {s.anchoredPosition.x + delta.x * s.pivot.x,
                          s.anchoredPosition.y + delta.y * s.pivot.y};
}

float CanvasScaleFactor(Vec2f screen, Vec2f reference, float match) {
    // The logarithms need positive ratios; a zero or negative dimension yields a neutral scale.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    float m = std::clamp(match, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms treats doubling and halving as opposites: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

}  // namespace engine::ui
