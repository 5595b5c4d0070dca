/*
 * Tweens one named colour in a property block and hands the block to the renderer on each update
 * and at completion. The callbacks share ownership of the block, so it outlives this call, and
 * they test the renderer reference before using it.
 */
#include "Base/MaterialPropertyBlockExtend.h"

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace Base {

void MaterialPropertyBlockExtend::DOColorBlock(engine::Renderer& target, const std::string& colorName,
                                               engine::Color fromColor, engine::Color toColor,
                                               float duration) {
    auto block = std::make_shared<engine::MaterialPropertyBlock>();
    // Starts from the renderer's present block so that its other properties survive when the whole
    // block is set back.
    target.GetPropertyBlock(*block);
    block->SetColor(colorName, fromColor);  // applied by the first update
    const engine::Ref<engine::Renderer> renderer(&target);
    engine::tween::To<engine::Color>(
        target, [block, colorName] { return block->GetColor(colorName); },
        [block, colorName, renderer](const engine::Color& c) {
            block->SetColor(colorName, c);
            if (renderer)
                renderer->SetPropertyBlock(*block);
        },
        toColor, duration)
        .SetTarget(engine::TweenTarget{block.get(), [renderer] { return static_cast<bool>(renderer); }})
        .OnComplete([block, colorName, renderer, toColor] {
            block->SetColor(colorName, toColor);
            if (renderer)
                renderer->SetPropertyBlock(*block);
        });
}

}  // namespace Base
