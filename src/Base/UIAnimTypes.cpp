/*
 * Turns the panel enums into fixed names, such as the status in UIAnim's warning, by using the
 * enum value as an index.
 */
#include "Base/UIAnimTypes.h"

namespace Base {

namespace {

// N comes from the array itself, so the bound follows when a name is added. With four names, -1
// and 4 both give an empty text.
template <int N>
const char* NameAt(const char* const (&names)[N], int value) {
    return value >= 0 && value < N ? names[value] : "";
}

}  // namespace

const char* UIAnimStatusName(UIAnimStatus status) {
    // The order must match the enumerators' numeric values.
    static const char* const names[] = {"IsHide", "IsShowing", "IsHiding", "IsShow"};
    return NameAt(names, static_cast<int>(status));
}

const char* AnimTypeName(AnimType type) {
    static const char* const names[] = {"None", "SlideIn", "SlideOut", "FadeIn", "FadeOut"};
    return NameAt(names, static_cast<int>(type));
}

const char* MovePositionName(MovePosition position) {
    static const char* const names[] = {"ParentPosition", "TopScreenEdge", "RightScreenEdge",
                                        "BottomScreenEdge", "LeftScreenEdge"};
    return NameAt(names, static_cast<int>(position));
}

const char* NavigationTypeName(NavigationType type) {
    static const char* const names[] = {"None", "Screen", "Popup"};
    return NameAt(names, static_cast<int>(type));
}

}  // namespace Base
