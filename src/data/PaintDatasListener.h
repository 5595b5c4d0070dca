#pragma once
// Colours a vehicle's materials with the paint catalogue's current paint while it listens, and flashes
// them white when an upgrade changes.
#include <memory>
#include <string>
#include <vector>

#include "Base/UpgradeItem.h"
#include "data/ItemBase.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Base {

class PaintDatasListener : public engine::Behaviour {
public:
    std::string colorName;
    engine::Color colorDefault;
    std::string textureName = "_MainTex";
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<PaintBase> painBase;
    engine::Color currentColor = engine::Color::white();

    bool isListener() const { return _isListener; }
    void isListener(bool value);
    void OnDataChanged(std::shared_ptr<PaintBase> paint);
    // Every material to white over 0.5 s and back to the current colour over 0.5 s.
    void FlashColor();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleUpgradeChanged(std::shared_ptr<UpgradeItem> item);
    bool _isListener = false;
};

}  // namespace Base
