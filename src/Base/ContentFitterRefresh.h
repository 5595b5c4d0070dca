#pragma once
// Keeps a UI layout up to date with a text: whenever the text's layout changes, the layout groups and
// content-size fitters of this rectangle's subtree are laid out again, children first.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Base {

class ContentFitterRefresh : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void RefreshContentFitters();
    void RefreshContentFitter(engine::ui::RectTransform* rect);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
};

// The same component under the name rich-text panels use.
class ContentFitterRichTextRefresh : public ContentFitterRefresh {};

}  // namespace Base
