#pragma once
// The vocabulary of UI panel animation: how a panel moves, where from, its status and its navigation kind.
namespace Base {

enum class AnimType { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };
enum class UIAnimStatus { IsHide = 0, IsShowing = 1, IsHiding = 2, IsShow = 3 };
enum class MovePosition {
    ParentPosition = 0,
    TopScreenEdge = 1,
    RightScreenEdge = 2,
    BottomScreenEdge = 3,
    LeftScreenEdge = 4
};
enum class NavigationType { None = 0, Screen = 1, Popup = 2 };

// Member names, from the name tables.
const char* UIAnimStatusName(UIAnimStatus status);
const char* AnimTypeName(AnimType type);
const char* MovePositionName(MovePosition position);
const char* NavigationTypeName(NavigationType type);

}  // namespace Base
