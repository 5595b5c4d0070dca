/*
 * Lays out a subtree of UI rectangles again when the component is enabled and when its text
 * reports a dirty layout. Both triggers lead to one recursive walk that starts at the component's
 * own rectangle.
 */
#include "Base/ContentFitterRefresh.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Base {

void ContentFitterRefresh::OnCreate() {
    // On a transform of another kind the cast gives null, and each refresh then does nothing.
    rectTransform =
        engine::Ref<engine::ui::RectTransform>(dynamic_cast<engine::ui::RectTransform*>(&transform()));
}

void ContentFitterRefresh::OnStart() {
    try {
        if (contentText) {
            contentText->RegisterDirtyLayoutCallback(
                engine::Bind(this, &ContentFitterRefresh::RefreshContentFitters));
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void ContentFitterRefresh::OnDestroy() {
    try {
        if (contentText) {
            // Names the same object and method as the registration in OnStart.
            contentText->UnregisterDirtyLayoutCallback(
                engine::Bind(this, &ContentFitterRefresh::RefreshContentFitters));
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void ContentFitterRefresh::OnEnable() {
    RefreshContentFitters();
}

void ContentFitterRefresh::RefreshContentFitters() {
    if (rectTransform)
        RefreshContentFitter(rectTransform.get());
}

void ContentFitterRefresh::RefreshContentFitter(engine::ui::RectTransform* rect) {
    // The null test also covers children whose cast failed; an inactive rectangle ends the walk
    // for its whole branch.
    if (!rect || !rect->sceneObject().activeSelf())
        return;
    // Children go first because a parent's layout can depend on their sizes.
    for (int i = 0; i < rect->childCount(); ++i) {
        RefreshContentFitter(dynamic_cast<engine::ui::RectTransform*>(&rect->GetChild(i)));
    }
    if (auto* group = rect->GetComponent<engine::ui::LayoutGroup>()) {
        group->SetLayout(0);
        group->SetLayout(1);
    }
    if (rect->GetComponent<engine::ui::ContentSizeFitter>())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Base
