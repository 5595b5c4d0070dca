/*
 * Measures a string and queues it for drawing. Runs supplies the coloured pieces and Style the
 * layout settings for both jobs, so measuring and drawing work from the same input. Measuring uses
 * scale 1 to stay in canvas units, while Draw scales to pixels. Setters that go through Change
 * tell the layout callbacks only when the value really differs.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

void Text::SetLayoutDirty() {
    try {
        // An exception from a callback is logged here, so it does not escape the setter, whose
        // field is already stored.
        dirtyLayout_.Raise();
    } catch (...) {
        Log::CurrentException("layout-dirty callback");
    }
}

template <class T>
void Text::Change(T& field, T value) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    Change(text_, std::move(text));
}
void Text::SetFontSize(float size) {
    Change(fontSize_, size);
}
void Text::SetRichText(bool on) {
    Change(richText_, on);
}
void Text::SetWrap(bool on) {
    Change(wrap_, on);
}
void Text::SetLineSpacing(float s) {
    Change(lineSpacing_, s);
}

std::string Text::shownText() const {
    return richText_ ? StripColorTags(text_) : text_;
}

std::vector<TextRun> Text::Runs(float alpha) const {
    std::vector<TextRun> runs;
    if (richText_) {
        runs = ParseColorTags(text_, ToRgba(color()));
    } else {
        runs.push_back(TextRun{text_, ToRgba(color())});
    }
    // The tint and the groups' alpha act on tagged runs too, as they would on the whole mesh.
    Color t = tint();
    for (TextRun& run : runs) {
        // Factors multiply: a run with alpha 1, tint alpha 0.5 and group alpha 0.5 ends at 0.25.
        run.color = {run.color.r * t.r, run.color.g * t.g, run.color.b * t.b, run.color.a * t.a * alpha};
    }
    return runs;
}

TextStyle Text::Style(float scale) const {
    TextStyle style;
    style.size = fontSize_ * scale;
    style.anchor = alignment_;
    style.wrap = wrap_;
    style.lineSpacing = lineSpacing_;
    return style;
}

float Text::preferredWidth() const {
    std::vector<TextRun> runs = Runs(1.0f);
    return MeasureText(runs, Style(1.0f), 0.0f).width;
}

float Text::preferredHeight() const {
    std::vector<TextRun> runs = Runs(1.0f);
    // The height depends on the current rectangle when wrapping, so the width must be settled
    // before this is read.
    float width = wrap_ ? rectTransform().rect().width : 0.0f;
    return MeasureText(runs, Style(1.0f), width).height;
}

void Text::Draw(UiDrawList& list, float alpha) const {
    if (text_.empty()) {
        return;
    }
    UiDrawCommand cmd;
    cmd.kind = UiDrawCommand::Kind::Text;
    cmd.graphic = this;
    cmd.rect = list.ToPixels(rectTransform().canvasRect());
    cmd.color = color();
    cmd.runs = Runs(alpha);
    // Size 40 with a scale factor of 2 and a vertical canvas scale of 0.5 gives 40 pixels.
    cmd.style = Style(list.scaleFactor * rectTransform().canvasScale().y);
    list.commands.push_back(std::move(cmd));
}

}  // namespace engine::ui
