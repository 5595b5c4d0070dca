#pragma once
// Counts a UI text from one number to another with a float tween, then gives the text a short bounce.
#include <functional>
#include <string>

namespace engine::ui {
class Text;
}

namespace Base {

struct TextExtension {
    using Action = std::function<void()>;

    // Over 0.5 s as a whole number ("#0").
    static void DONumber(engine::ui::Text* target, float startValue, float endValue,
                         Action actionOnDone = {});
    // format: "#0" for whole numbers, "#0.0", "0.00" ... for that many decimals.
    static void DONumber(engine::ui::Text* target, float startValue, float endValue, float duration,
                         const std::string& format, Action actionOnDone = {});
    // The value written as the format asks, halves rounded away from zero.
    static std::string FormatNumber(float value, const std::string& format);
};

}  // namespace Base
