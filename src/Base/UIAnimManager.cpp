/*
 * Holds the state shared by the panels and works out the off-screen positions they slide from and
 * to. The manager created last becomes the instance, and its transform fills in the root
 * references that are still unset. UIAnim fills and prunes the two lists and calls GetPosBy with
 * its own rectangle. Without a root, edge positions are logged as errors and fall back to zero.
 */
#include "Base/UIAnimManager.h"

#include <stdexcept>

#include "Base/UIAnim.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Base {

using engine::ui::RectTransform;

engine::Ref<UIAnimManager> UIAnimManager::instance;
engine::Ref<engine::Transform> UIAnimManager::RootTransform;
engine::Ref<RectTransform> UIAnimManager::RootRectTransform;
// Entries do not own their panels; dead ones stay until UIAnim next checks that list.
std::vector<engine::Ref<UIAnim>> UIAnimManager::ScreenList;
std::vector<engine::Ref<UIAnim>> UIAnimManager::PopupList;

void UIAnimManager::OnCreate() {
    // A newer manager replaces the older one, whose whole object is destroyed.
    if (instance && instance.get() != this)
        engine::Destroy(&instance->sceneObject());
    instance = engine::Ref<UIAnimManager>(this);
    if (!RootTransform)
        RootTransform = engine::Ref<engine::Transform>(&transform());
    if (!RootRectTransform)
        RootRectTransform = engine::Ref<RectTransform>(dynamic_cast<RectTransform*>(&transform()));
}

engine::Vector2 UIAnimManager::GetPosBy(RectTransform& rect, MovePosition position) {
    try {
        RectTransform* root = RootRectTransform.get();
        // Falls back to the current manager's own rectangle when no root is published.
        if (!root && instance)
            root = dynamic_cast<RectTransform*>(&instance->transform());
        // Answered before the root check, so a missing root gives zero here without an error.
        if (position == MovePosition::ParentPosition)
            return root ? root->anchoredPosition() : engine::Vector2::zero();
        if (!root)
            throw std::runtime_error("no UI root");
        const float W = root->rect().width, H = root->rect().height;
        const float w = rect.rect().width, h = rect.rect().height;
        const engine::Vector2 pivot = rect.pivot();
        switch (position) {
            case MovePosition::TopScreenEdge:
                // With a root height of 1920 and a panel 200 high with pivot 0.5, y is 960 + 100 =
                // 1060, which puts the panel's lower side exactly on the edge at 960.
                return {0.0f, H * 0.5f + h * pivot.y};
            case MovePosition::RightScreenEdge:
                return {W * 0.5f + w * pivot.x, 0.0f};
            case MovePosition::BottomScreenEdge:
                return {0.0f, -(H * 0.5f + h * pivot.y)};
            case MovePosition::LeftScreenEdge:
                return {-(W * 0.5f + w * pivot.x), 0.0f};
            default:
                engine::Log::Warning(
                    "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default "
                    "setting!");
                return engine::Vector2::zero();
        }
    } catch (const std::exception& e) {
        engine::Log::Error("[UIAnimaion] GetPosition: " + rect.name() + " " + e.what() + "\n");
        // Failures end here, so callers get a usable position and need no handler.
        return engine::Vector2::zero();
    }
}

void UIAnimManager::StartDoRoutine(engine::Routine routine) {
    if (instance)
        instance->StartRoutine(std::move(routine));
}

}  // namespace Base
