#include "scenes/data/GameData.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/ColorContrast.h"
#include "engine/render/Sprite.h"
#include "game/C_SaundMananger.h"
#include "game/DressingData.h"
#include "scenes/data/DressingItems.h"
#include "scenes/data/GameSounds.h"

namespace scenes {

namespace {

// Clip lengths in seconds, slot by slot. Music and long sounds loop on their channels; each clip's
// samples are generated from its recipe on first play.
constexpr float kMusicLength = 32.0f;
constexpr float kClickLength = 0.2f;
constexpr std::array<float, C_SaundMananger::kLevelClickSlots> kOneShotLengths = {
    0.6f, 0.9f, 0.7f, 1.2f, 1.0f,  // Wisp, SoapingDone, DishesClear, Krane, DishesDone
    1.5f, 0.3f, 0.8f, 0.3f, 0.4f,  // LevelDone, TakeItems, Magic_7, DishesTake, DishesDrop
    0.5f, 0.3f, 0.4f, 2.5f, 0.5f,  // Pots, FridgeTake, FridgeDrop, Saund (TV), WrongItem
    0.4f, 0.4f, 0.5f, 0.7f, 0.3f,  // ShoeDrop, ReturnItem, DropTrash, Blanket, Nail
    0.5f, 0.6f, 0.4f, 0.3f, 0.5f,  // OpenCap, KraneClose, DishesDropSpoon, Move, CloseCap
};
constexpr std::array<float, C_SaundMananger::kLevelLongSlots> kLongLengths = {
    1.5f, 2.0f, 1.2f, 1.0f, 1.4f, 2.5f, 1.6f, 1.8f, 0.6f, 1.1f, 6.0f,
};

// Dress-up icons: labelled rounded squares.
constexpr float kIconSize = 1.6f;
constexpr float kIconCorner = 0.3f;
constexpr float kIconOutline = 0.06f;
// Small enough that the longest name (seven letters) fits on one line.
constexpr float kIconLabel = 0.32f;
constexpr float kIconLabelContrast = 4.5f;  // the least a label keeps with what lies under it
constexpr engine::Color kIconLabelPlate{1.0f, 0.97f, 0.93f, 1.0f};

void AddClip(engine::Resources& resources, const std::string& path, float length) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto sound = GameSound(name);
    auto clip = std::make_shared<engine::AudioClip>(std::move(name), length, std::move(sound));
    resources.Register<engine::AudioClip>(path, clip);
}

template <std::size_t N>
void AddClips(engine::Resources& resources, const std::array<std::string, N>& paths,
              const std::array<float, N>& lengths) {
    for (std::size_t i = 0; i < N; ++i) AddClip(resources, paths[i], lengths[i]);
}

std::shared_ptr<const engine::Sprite> Icon(const DressingItemRow& row) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::string("Icon/") + row.id;
    s->size = {kIconSize, kIconSize};
    s->shape = engine::ShapeKind::RoundedRectangle;
    s->cornerRadius = kIconCorner;
    s->color = row.color;
    s->outlineWidth = kIconOutline;
    s->outlineColor = {0.2f, 0.2f, 0.25f, 1.0f};
    s->label = row.label;
    s->labelSize = kIconLabel;
    // Whichever ink reads better on the icon's colour; on a middling colour where neither reads, dark ink on
    // a light plate.
    const engine::Color dark(0.1f, 0.1f, 0.1f), light(1, 1, 1);
    const float onDark = engine::Contrast(dark, row.color), onLight = engine::Contrast(light, row.color);
    s->labelColor = onDark >= onLight ? dark : light;
    if (std::max(onDark, onLight) < kIconLabelContrast) {
        s->labelColor = dark;
        s->labelPlate = kIconLabelPlate;
    }
    return s;
}

}  // namespace

void RegisterGameData(engine::Resources& resources) {
    for (const auto& path : C_SaundMananger::BgPaths()) AddClip(resources, path, kMusicLength);
    for (const auto& path : C_SaundMananger::ClickPaths()) AddClip(resources, path, kClickLength);
    AddClips(resources, C_SaundMananger::LevelClickPaths(), kOneShotLengths);
    AddClips(resources, C_SaundMananger::LevelLongPaths(), kLongLengths);

    for (const DressingItemRow& row : DressingItemRows()) {
        auto item = std::make_shared<DressingData>();
        item->dessingType = row.type;
        item->id = row.id;
        item->icon = Icon(row);
        item->starPrice = row.starPrice;
        item->defaultDressing = row.defaultDressing;
        resources.Register<DressingData>(Name(row.type) + "/" + row.id, item);
    }
}

}  // namespace scenes
