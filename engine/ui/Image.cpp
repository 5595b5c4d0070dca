/*
 * Turns an image's state into at most one draw command. Draw takes the canvas rectangle, trims it
 * for fill and aspect, and converts it to pixels once its final shape is known. The two sizing
 * methods rely on the sprite's native pixel size and treat a missing sprite as having no size to
 * offer.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

void Image::SetNativeSize() {
    if (!sprite_) {
        return;
    }
    Vector2 native = sprite_->NativePixelSize();
    RectTransform& rt = rectTransform();
    // Closing the anchors to a point makes the anchor span zero, so the size delta below is the
    // full size and not an addition to the span.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(native);
}

float Image::preferredSize(int axis) const {
    if (!sprite_) {
        // Negative, so the maximum in OwnPreferred, which starts at 0, ignores it.
        return -1.0f;
    }
    Vector2 native = sprite_->NativePixelSize();
    return axis == 0 ? native.x : native.y;
}

void Image::Draw(UiDrawList& list, float alpha) const {
    Rect r = rectTransform().canvasRect();
    if (type_ == Type::Filled) {
        if (fillMethod_ == FillMethod::Horizontal) {
            float w = r.width * fillAmount_;
            r = {fillOrigin_ == 0 ? r.x : r.xMax() - w, r.y, w, r.height};
        } else {
            float h = r.height * fillAmount_;
            r = {r.x, fillOrigin_ == 0 ? r.y : r.yMax() - h, r.width, h};
        }
    }
    // The positive-size checks keep the divisions valid. A square sprite in a 200 by 100 rectangle
    // takes the second branch: w is 100 and x moves in by 50.
    if (sprite_ && preserveAspect_ && sprite_->size.x > 0.0f && sprite_->size.y > 0.0f) {
        float aspect = sprite_->size.x / sprite_->size.y;
        if (r.width / aspect <= r.height) {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        } else {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        }
    }
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    UiDrawCommand cmd;
    cmd.graphic = this;
    cmd.rect = list.ToPixels(r);
    Color c = color() * tint();
    c.a *= alpha;
    cmd.color = c;
    if (sprite_) {
        cmd.kind = UiDrawCommand::Kind::Sprite;
        cmd.sprite = sprite_;
        cmd.sliced = type_ == Type::Sliced;
    }
    list.commands.push_back(std::move(cmd));
}

}  // namespace engine::ui
