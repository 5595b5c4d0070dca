// The loft table task: a toolbox with its lid shut stands on the table. A tap flips the lid open; then the
// character's paw comes up from below holding one tool at a time, and each tool goes into its own
// compartment, where a blinking ghost shows it. With every tool in, a tap flips the lid shut.
#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_Cap.h"
#include "levels/dragdrop/C_InstrumentMover.h"
#include "levels/dragdrop/C_TableLoftMananger.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kBoxCentre{0.0f, 1.0f};
constexpr Vector2 kBoxSize{5.0f, 3.0f};
constexpr std::array<float, 3> kCellX{-1.6f, 0.0f, 1.6f};
constexpr std::array<float, 2> kCellY{1.75f, 0.25f};
constexpr Vector2 kCell{1.45f, 1.35f};
constexpr Vector2 kLidClosed{5.2f, 3.1f};  // hangs down from the hinge over the box
constexpr Vector2 kLidOpen{5.2f, 1.3f};    // stands up above the hinge
constexpr float kTableTop = -0.75f;
constexpr float kHandX = -1.1f;  // from the holder, which is snapped to the right edge
constexpr float kHandAwayY = -7.2f;
constexpr float kHandInY = -3.4f;
constexpr Vector2 kHand{1.3f, 2.7f};
constexpr float kGripY = 0.95f;             // where the paw holds the tool, from the hand's centre
constexpr float kParkY = -9.0f;             // tools wait out of view until the paw brings them
constexpr Vector2 kTool{1.25f, 1.0f};       // "Hammer" fits
constexpr int kLidOrder = kOrderProps + 1;  // a shut lid covers the tools in the box
// The lid's arrow parent below the hinge: the arrow above it points at the shut lid's top and stands on the
// open lid, clear of the compartments.
constexpr float kLidArrowDrop = 0.5f;

struct Tool {
    const char* name;
    engine::ShapeKind kind;
    int colour;
};

constexpr std::array<Tool, 6> kTools{{
    {"Hammer", engine::ShapeKind::RoundedRectangle, 0xE76F51},
    {"Saw", engine::ShapeKind::RoundedRectangle, 0xA8DADC},
    {"Wrench", engine::ShapeKind::Ellipse, 0x90A4AE},
    {"Pliers", engine::ShapeKind::Ellipse, 0xE9C46A},
    {"Brush", engine::ShapeKind::RoundedRectangle, 0x2A9D8F},
    {"Ruler", engine::ShapeKind::Rectangle, 0xF4A261},
}};

struct Paw {
    CharacterType character;
    int colour;
};

constexpr std::array<Paw, 5> kPaws{{
    {CharacterType::Bear, 0x9C6B43},
    {CharacterType::Bunny, 0xF1EDEA},
    {CharacterType::Kitten, 0xF3A955},
    {CharacterType::Panda, 0x2B2B2B},
    {CharacterType::Shiba, 0xE59A4E},
}};
constexpr int kPawDefault = 0xC9A27E;

ShapeLook LidLook(Vector2 size, Vector2 pivot, const char* label) {
    return {.size = size,
            .kind = engine::ShapeKind::RoundedRectangle,
            .color = Rgb(0xB5651D),
            .cornerRadius = 0.25f,
            .outlineWidth = 0.1f,
            .outlineColor = Rgb(0x6F3B12),
            .label = label,
            .labelColor = Rgb(0xFFE8CC),
            .labelSize = 0.36f,
            .pivot = pivot};
}

ShapeLook PawLook(int colour) {
    return {.size = kHand,
            .kind = engine::ShapeKind::RoundedRectangle,
            .color = Rgb(colour),
            .cornerRadius = 0.6f,
            .outlineWidth = 0.07f,
            .outlineColor = Rgb(0x3B2F2A)};
}

C_Cap& BuildLid(SceneObject& root, C_TableLoftMananger& manager) {
    const float hinge = kBoxCentre.y + kBoxSize.y * 0.5f;
    SceneObject& lid = SpriteChild(root, "Lid", {kBoxCentre.x, hinge, kZTargets - 0.5f},
                                   LidLook(kLidClosed, {0.5f, 1.0f}, "Tools"), kLidOrder);
    Box(lid, kBoxSize, {0.0f, -kBoxSize.y * 0.5f});
    auto& cap = lid.AddComponent<C_Cap>();
    cap.c_tableLoftMananger = &manager;
    cap.mh_arrowParent = &Child(root, "LidArrow", {kBoxCentre.x, hinge - kLidArrowDrop, kZTargets - 0.6f});
    cap.mh_capSpriteRenderer = lid.GetComponent<engine::SpriteRenderer>();
    cap.ms_capSprite = {cap.mh_capSpriteRenderer->sprite(),
                        MakeSprite("LidOpen", LidLook(kLidOpen, {0.5f, 0.0f}, ""))};
    cap.ac_moveCap = engine::Curve{{0.0f, 1.0f}, {1.0f, 0.0f}};  // flattens to the hinge, then back
    return cap;
}

void BuildTableLoft(SceneObject& root) {
    TaskRoot(root, E_Level::tableLoft, "Tidy the toolbox");
    auto& manager = root.AddComponent<C_TableLoftMananger>();
    manager.eLevel = E_Level::tableLoft;

    SpriteChild(root, "Table", {0.0f, kTableTop - 0.25f, kZTargets + 0.7f},
                {.size = {5.8f, 0.5f}, .color = Rgb(0x8A7560)}, kOrderFurniture);
    SpriteChild(root, "Box", {kBoxCentre.x, kBoxCentre.y, kZTargets + 0.6f},
                {.size = kBoxSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0x6D4C41),
                 .cornerRadius = 0.2f,
                 .outlineWidth = 0.1f,
                 .outlineColor = Rgb(0x3E2723)},
                kOrderFurniture);
    manager.c_cap = &BuildLid(root, manager);

    // The paw's holder keeps to the right edge; the paw rises along its local y.
    SceneObject& holder = Child(root, "HandHolder", {0.0f, 0.0f, kZProps + 0.2f});
    auto& anchor = holder.AddComponent<C_BorderAuto>();
    anchor.me_position = BorderAnchor::MiddleRight;
    manager.c_handAnchor = &anchor;
    SceneObject& hand =
        SpriteChild(holder, "Hand", {kHandX, kHandAwayY, 0.0f}, PawLook(kPawDefault), kOrderProps - 1);
    manager.mh_hand = &hand.transform();
    manager.ac_handMove = engine::Curve{{0.0f, kHandAwayY}, {1.0f, kHandInY}};
    manager.mh_instrumentParent = &Child(hand, "Grip", {0.0f, kGripY, -0.2f});
    for (const Paw& p : kPaws)
        manager.charHands.push_back({p.character, MakeSprite("Paw" + Name(p.character), PawLook(p.colour))});

    SceneObject& park = Child(root, "ToolPark", {0.0f, kParkY, kZProps});
    for (size_t i = 0; i < kTools.size(); ++i) {
        const Tool& t = kTools[i];
        const Vector2 cell{kCellX[i % kCellX.size()], kCellY[i / kCellX.size()]};
        Target(root, t.name, cell, kCell,
               {.size = kCell,
                .kind = engine::ShapeKind::RoundedRectangle,
                .color = Rgb(0x8D6E63),
                .cornerRadius = 0.12f,
                .outlineWidth = 0.06f,
                .outlineColor = Rgb(0x4E342E),
                .label = t.name,  // faint: which tool goes where
                .labelColor = Rgb(0xD7CCC8, 0.6f),
                .labelSize = 0.2f});
        const ShapeLook look = PropLook(t.name, t.kind, t.colour, kTool);
        SceneObject& tool = SpriteChild(park, t.name, {}, look, kOrderProps);
        Box(tool, kTool);
        auto& mover = tool.AddComponent<C_InstrumentMover>();
        mover.c_tableLoftMananger = &manager;
        mover.c_target = &Marker(root, std::string(t.name) + "Marker", {cell}, Ghost(look));
        mover.mh_parentStart = &park;
        mover.mh_ray = &Child(tool, "Ray").transform();  // the tool's centre, inside its own collider
        ReturnCurves(mover);
        mover.usedX = EaseCurve();
        mover.usedY = ArcCurve();
        manager.c_instrument.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> TableLoftLevelTemplate() {
    return std::make_shared<engine::Template>("Task_tableLoft",
                                              [](SceneObject& root) { BuildTableLoft(root); });
}

}  // namespace scenes
