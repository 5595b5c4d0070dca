// The shoes task: three pairs of shoes lie on the mat; each shoe goes onto its own place on the rack, which
// shows the shoe's colour; the pairs are dealt anew among the rack's spots every time, left shoe on the left.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "levels/dragdrop/C_ShoesMananger.h"
#include "levels/dragdrop/C_ShoesMover.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kRackCentre{0.0f, 1.3f};  // the places' parent
constexpr Vector2 kRackSize{5.4f, 3.6f};
constexpr std::array<float, 2> kTierY{0.85f, -0.95f};  // rack-local, where the shoes stand
constexpr std::array<float, 2> kPairX{-1.3f, 1.3f};    // rack-local pair spots, two on each tier
constexpr std::array<float, 2> kSideX{-0.65f, 0.65f};  // left and right place within a pair
constexpr Vector2 kPlace{1.2f, 0.95f};
constexpr float kMarkerZ = kZPlaced - kZTargets;  // placed shoes lie behind the places
constexpr std::array<float, 4> kStartX{-1.95f, -0.65f, 0.65f, 1.95f};
constexpr std::array<float, 2> kStartY{-2.3f, -3.7f};
constexpr Vector2 kShoe{1.1f, 0.76f};  // 64 px tall in the window

struct Shoe {
    const char* name;
    const char* side;
    int colour;
};

constexpr std::array<Shoe, 6> kShoes{{
    {"RedLeft", "L", 0xC0392B},
    {"RedRight", "R", 0xC0392B},
    {"BlueLeft", "L", 0x3F6FD8},
    {"BlueRight", "R", 0x3F6FD8},
    {"GreenLeft", "L", 0x2A7A48},
    {"GreenRight", "R", 0x2A7A48},
}};

ShapeLook ShoeLook(const Shoe& s) {
    return {.size = kShoe,
            .kind = engine::ShapeKind::RoundedRectangle,
            .color = Rgb(s.colour),
            .cornerRadius = 0.3f,
            .outlineWidth = 0.06f,
            .outlineColor = Rgb(0x2B211A),
            .label = s.side,
            .labelColor = Rgb(0xFFFFFF),
            .labelSize = 0.3f};
}

SceneObject& BuildRack(SceneObject& root, C_ShoesMananger& manager) {
    SceneObject& rack = Child(root, "Rack", {kRackCentre.x, kRackCentre.y, kZTargets});
    SpriteChild(
        rack, "Frame", {0.0f, 0.0f, 0.6f},
        {.size = kRackSize, .color = Rgb(0x9C7653), .outlineWidth = 0.1f, .outlineColor = Rgb(0x5E4430)},
        kOrderBack);
    for (float y : kTierY)
        SpriteChild(rack, "Board", {0.0f, y - kPlace.y * 0.5f - 0.06f, 0.5f},
                    {.size = {kRackSize.x - 0.2f, 0.14f}, .color = Rgb(0x5E4430)}, kOrderFurniture);
    for (float y : kTierY)
        for (float x : kPairX) manager._targetPos.push_back({x, y, 0.0f});
    return rack;
}

void BuildShoes(SceneObject& root) {
    TaskRoot(root, E_Level::shoes, "Rack the shoes");
    SpriteChild(root, "Mat", {0.0f, -3.0f, kZTargets + 0.6f},
                {.size = {5.4f, 2.6f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xA7C4A0),
                 .cornerRadius = 0.3f},
                kOrderFurniture);
    auto& manager = root.AddComponent<C_ShoesMananger>();
    manager.eLevel = E_Level::shoes;
    SceneObject& rack = BuildRack(root, manager);
    for (size_t row = 0; row < kStartY.size(); ++row)
        for (size_t col = 0; col < kStartX.size(); ++col)
            manager.mh_startTransform.push_back(&Child(root,
                                                       "Start" + std::to_string(row * kStartX.size() + col),
                                                       {kStartX[col], kStartY[row], kZProps}));

    SceneObject* pair = nullptr;
    for (size_t i = 0; i < kShoes.size(); ++i) {
        const Shoe& s = kShoes[i];
        // A pair is dealt as one, so every colour keeps its left place on the left.
        if (i % 2 == 0) {
            pair = &Child(rack, std::string(s.name) + "Pair");
            manager.mh_targetTransform.push_back(&pair->transform());
        }
        // The place bears the shoe's name and its colour; its marker moves with it.
        ShapeLook placeLook = ShoeLook(s);
        placeLook.label.clear();
        placeLook.color.a = 0.25f;
        placeLook.outlineColor = Rgb(s.colour);
        SceneObject& place =
            SpriteChild(*pair, s.name, {kSideX[i % 2], 0.0f, 0.0f}, placeLook, kOrderFurniture);
        Box(place, kPlace);
        C_Target& marker =
            Marker(place, std::string(s.name) + "Marker", {{0.0f, 0.0f}}, Ghost(ShoeLook(s)), kMarkerZ);

        SceneObject& shoe = SpriteChild(root, s.name, {}, ShoeLook(s), kOrderProps);
        Box(shoe, kShoe);
        auto& mover = shoe.AddComponent<C_ShoesMover>();
        mover.c_shoesMananger = &manager;
        mover.c_target = &marker;
        mover.mh_ray = &Child(shoe, "Ray").transform();  // the shoe's centre, inside its own collider
        mover.ac_scaleStart = PopCurve();
        ReturnCurves(mover);
        mover.usedX = EaseCurve();
        mover.usedY = ArcCurve();
        manager.c_shoesMover.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> ShoesLevelTemplate() {
    return std::make_shared<engine::Template>("Task_shoes", [](SceneObject& root) { BuildShoes(root); });
}

}  // namespace scenes
