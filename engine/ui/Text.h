#pragma once
// A UI text: string (with the colour tag when rich text is on), font size in canvas units, alignment,
// wrapping. Changing what affects its size tells the registered layout-dirty callbacks at once.
#include <string>

#include "engine/core/Event.h"
#include "engine/render/raster/Text.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    // Wrap at the rectangle's width (horizontal overflow off).
    bool wrap() const { return wrap_; }
    void SetWrap(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    // The text as shown (colour tags removed when rich text is on).
    std::string shownText() const;
    // Size of the laid-out text in canvas units: unwrapped width, height at the current width.
    float preferredWidth() const;
    float preferredHeight() const;

    void RegisterDirtyLayoutCallback(Delegate<void()> callback) { dirtyLayout_.Add(std::move(callback)); }
    void UnregisterDirtyLayoutCallback(const Delegate<void()>& callback) { dirtyLayout_.Remove(callback); }

    void Draw(UiDrawList& list, float alpha) const override;
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }

private:
    void SetLayoutDirty();
    template <class T>
    void Change(T& field, T value);
    std::vector<TextRun> Runs(float alpha) const;
    TextStyle Style(float scale) const;

    std::string text_;
    float fontSize_ = 40.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    Event<> dirtyLayout_;
};

}  // namespace engine::ui
