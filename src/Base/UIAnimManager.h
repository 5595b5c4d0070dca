#pragma once
// The UI root: publishes the root's transforms, keeps the lists of screen and popup panels, and turns a
// screen edge into a panel's start or end position.
#include <vector>

#include "Base/UIAnimTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Base {

class UIAnim;

class UIAnimManager : public engine::Behaviour {
public:
    static engine::Ref<UIAnimManager> instance;
    static engine::Ref<engine::Transform> RootTransform;
    static engine::Ref<engine::ui::RectTransform> RootRectTransform;
    static std::vector<engine::Ref<UIAnim>> ScreenList;
    static std::vector<engine::Ref<UIAnim>> PopupList;

    // The anchored position that puts the panel just beyond a screen edge of the root.
    static engine::Vector2 GetPosBy(engine::ui::RectTransform& rect, MovePosition position);
    // Runs the routine on the manager; nothing without one.
    static void StartDoRoutine(engine::Routine routine);

protected:
    void OnCreate() override;
};

}  // namespace Base
