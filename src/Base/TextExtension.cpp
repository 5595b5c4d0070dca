/*
 * Runs a count as a chain of three tweens: the number, a scale up to 1.1, and a scale back to 1.0
 * that ends with the caller's action. Values from the first tween pass through FormatNumber on
 * their way to the text. A text destroyed before the second scale starts ends the chain, and the
 * action is then not called.
 */
#include "Base/TextExtension.h"

#include <cmath>
#include <cstdio>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Base {

std::string TextExtension::FormatNumber(float value, const std::string& format) {
    const auto point = format.find('.');
    // The characters after the point are counted: "0.00" gives 4 - 1 - 1 = 2 decimals, "#0" has no
    // point and gives 0.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;  // halves away from zero
    char text[64];
    // A value of -0.4 with "#0" rounds to negative zero; the comparison swaps in plain 0.0 so that
    // no "-0" appears.
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    return text;
}

void TextExtension::DONumber(engine::ui::Text* target, float startValue, float endValue,
                             Action actionOnDone) {
    DONumber(target, startValue, endValue, 0.5f, "#0", std::move(actionOnDone));
}

void TextExtension::DONumber(engine::ui::Text* target, float startValue, float endValue, float duration,
                             const std::string& format, Action actionOnDone) {
    // Without a target the action is not called either.
    if (!target)
        return;
    const int id = target->instanceId();
    engine::tween::Complete(id);
    engine::tween::Complete(target);
    // Comes after the id because a finished count starts its bounce on the transform.
    engine::tween::Complete(&target->transform());
    const engine::Ref<engine::ui::Text> text(target);
    engine::tween::FromTo<float>(*target, startValue, endValue, duration,
                                 [text, format](const float& v) {
                                     if (text)
                                         text->SetText(FormatNumber(v, format));
                                 })
        .SetId(id)
        .OnComplete([text, actionOnDone] {
            if (!text)
                return;
            engine::Transform& t = text->transform();
            engine::tween::Scale(t, 1.1f, 0.125f)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([text, actionOnDone] {
                    if (!text)
                        return;
                    engine::tween::Scale(text->transform(), 1.0f, 0.25f)
                        .SetEase(engine::Ease::OutCubic)
                        .OnComplete([actionOnDone] {
                            if (actionOnDone)
                                actionOnDone();
                        });
                });
        });
}

}  // namespace Base
