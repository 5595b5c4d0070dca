/*
 * Applies the current paint's colour to a set of materials and flashes them on upgrades. The two
 * subscriptions live apart: the flash follows enable and disable, while paint changes follow the
 * isListener switch and end at the latest in OnDestroy. Both meet in currentColor, which a paint
 * change sets and a flash returns to.
 */
#include "data/PaintDatasListener.h"

#include "Base/TextOf.h"
#include "data/PartDatas.h"
#include "data/VehicleBase.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/RenderTweens.h"

namespace Base {

void PaintDatasListener::isListener(bool value) {
    const auto handler = engine::Bind(this, &PaintDatasListener::OnDataChanged);
    // Unsubscribes only if it was listening, so the old flag must be read before it is overwritten
    // below.
    if (_isListener && !value)
        PaintDatas::OnChanged.Remove(handler);
    _isListener = value;
    if (value)
        PaintDatas::OnChanged.Add(handler);
}

void PaintDatasListener::OnEnable() {
    VehicleBase::OnUpgradeChanged.Add(engine::Bind(this, &PaintDatasListener::HandleUpgradeChanged));
}

void PaintDatasListener::OnDisable() {
    VehicleBase::OnUpgradeChanged.Remove(engine::Bind(this, &PaintDatasListener::HandleUpgradeChanged));
}

void PaintDatasListener::OnDestroy() {
    if (_isListener)
        PaintDatas::OnChanged.Remove(engine::Bind(this, &PaintDatasListener::OnDataChanged));
}

void PaintDatasListener::HandleUpgradeChanged(std::shared_ptr<UpgradeItem>) {
    FlashColor();
}

void PaintDatasListener::OnDataChanged(std::shared_ptr<PaintBase> paint) {
    // The paint already applied is skipped, so announcing it again does not touch the materials.
    if (!paint || paint == painBase)
        return;
    painBase = paint;
    currentColor = paint->color;
    for (const auto& material : materials) {
        if (material)
            material->SetColor(colorName, currentColor);
    }
    engine::Log::Info("Paint OnDataChanged: " + TextOf(paint->name));
}

void PaintDatasListener::FlashColor() {
    // The tween can outlive this component, so the callback holds a checked reference instead of a
    // bare this.
    const engine::Ref<PaintDatasListener> self(this);
    for (const auto& material : materials) {
        if (!material)
            continue;
        engine::tween::Complete(material.get());
        engine::tween::Color(material, engine::Color::white(), 0.5f).OnComplete([self, material] {
            // Reads currentColor when the white phase ends, so a paint picked during the flash is
            // the one faded to.
            if (self)
                engine::tween::Color(material, self->currentColor, 0.5f);
        });
    }
}

}  // namespace Base
