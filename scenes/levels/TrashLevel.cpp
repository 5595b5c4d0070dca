// The trash task: a bin slides in from the right edge; six pieces of litter pop up around the room and each
// goes into the bin, one at a time, behind the bin's front; after the last one the bin slides out again.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/C_BorderAuto.h"
#include "levels/dragdrop/C_TrashMananger.h"
#include "levels/dragdrop/C_TrashMover.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr float kBinHolderY = -2.3f;  // the holder snaps to the right screen edge
constexpr float kBinOutX = 1.4f;      // bin's local x off screen
constexpr float kBinInX = -1.45f;     // and in the room
constexpr Vector2 kBinSize{1.9f, 2.2f};
constexpr Vector2 kBinFront{1.9f, 1.5f};  // covers the litter that lies in the bin
constexpr float kBinFrontY = -0.35f;
constexpr Vector2 kFloorCentre{0.0f, -2.6f};
constexpr Vector2 kFloorSize{5.8f, 4.8f};
constexpr std::array<Vector2, 8> kStarts{{
    {-1.9f, 2.6f},
    {-0.2f, 2.7f},
    {1.6f, 2.5f},
    {-1.5f, 1.2f},
    {0.5f, 1.0f},
    {1.9f, 0.6f},
    {-1.9f, -0.9f},
    {-0.5f, -2.9f},
}};
constexpr Vector2 kPiece{0.85f, 0.85f};

struct Litter {
    const char* name;
    engine::ShapeKind kind;
    int colour;
};

constexpr std::array<Litter, 6> kLitter{{
    {"Paper", engine::ShapeKind::Ellipse, 0xF4F1E8},
    {"Can", engine::ShapeKind::RoundedRectangle, 0xD64545},
    {"Peel", engine::ShapeKind::Ellipse, 0xF2D04B},
    {"Bottle", engine::ShapeKind::RoundedRectangle, 0x6FC2A8},
    {"Cup", engine::ShapeKind::RoundedRectangle, 0xE8A87C},
    {"Bag", engine::ShapeKind::Rectangle, 0xB7A1D6},
}};

// The bin on its holder at the right edge: its back and its tagged collider, the front drawn over the
// litter inside it, and the marker that blinks round it.
C_Target& BuildBin(SceneObject& root, C_TrashMananger& manager) {
    SceneObject& holder = Child(root, "BinHolder", {2.8f, kBinHolderY, kZTargets});
    auto& border = holder.AddComponent<C_BorderAuto>();
    border.me_position = BorderAnchor::MiddleRight;
    manager.c_borderBox = &border;
    SceneObject& bin = SpriteChild(holder, "Bin", {kBinOutX, 0.0f, 0.0f},
                                   {.size = kBinSize,
                                    .kind = engine::ShapeKind::RoundedRectangle,
                                    .color = Rgb(0x4A6B5D),
                                    .cornerRadius = 0.15f},
                                   kOrderFurniture);
    bin.SetTag(C_TrashMover::kBinTag);
    Box(bin, kBinSize);
    SpriteChild(bin, "BinFront", {0.0f, kBinFrontY, -0.2f},
                {.size = kBinFront,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0x5E8C77),
                 .cornerRadius = 0.15f,
                 .outlineWidth = 0.08f,
                 .outlineColor = Rgb(0x2F4A3E),
                 .label = "Trash",
                 .labelColor = Rgb(0xFFFFFF),
                 .labelSize = 0.3f},
                kOrderProps + 1);
    C_Target& marker = Marker(bin, "BinMarker", {{0.0f, 0.0f}},
                              Ghost({.size = {kBinSize.x + 0.3f, kBinSize.y + 0.3f},
                                     .kind = engine::ShapeKind::RoundedRectangle,
                                     .color = Rgb(0xFFE066),
                                     .cornerRadius = 0.2f}),
                              -0.3f);
    manager.mh_box = &bin.transform();
    manager.ac_boxMove = engine::Curve{{0.0f, kBinOutX}, {1.0f, kBinInX}};
    return marker;
}

void BuildTrash(SceneObject& root) {
    TaskRoot(root, E_Level::trash, "Bin the litter");
    SpriteChild(root, "Floor", {kFloorCentre.x, kFloorCentre.y, kZTargets + 0.6f},
                {.size = kFloorSize, .color = Rgb(0xCBB89D)}, kOrderBack);
    auto& manager = root.AddComponent<C_TrashMananger>();
    manager.eLevel = E_Level::trash;
    C_Target& binMarker = BuildBin(root, manager);
    for (size_t i = 0; i < kStarts.size(); ++i)
        manager.mh_pointStart.push_back(
            &Child(root, "Start" + std::to_string(i), {kStarts[i].x, kStarts[i].y, kZProps}));

    for (const Litter& l : kLitter) {
        SceneObject& piece =
            SpriteChild(root, l.name, {}, PropLook(l.name, l.kind, l.colour, kPiece), kOrderProps);
        Box(piece, kPiece);
        SceneObject& shadow = SpriteChild(
            piece, std::string(l.name) + "Shadow", {0.0f, -0.45f, 0.05f},
            {.size = {0.8f, 0.16f}, .kind = engine::ShapeKind::Ellipse, .color = Rgb(0x000000, 0.22f)},
            kOrderPlaced);
        auto& mover = piece.AddComponent<C_TrashMover>();
        mover.c_trashMananger = &manager;
        mover.c_target = &binMarker;
        mover.mh_ray = &Child(piece, "Ray").transform();  // the piece's centre, inside its own collider
        mover.mh_trashcan = &shadow;
        mover.ac_startScale = PopCurve();
        mover.ac_returnX = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
        mover.ac_returnY = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
        mover.ac_usedX = EaseCurve();
        mover.ac_usedY = ArcCurve();
        mover.ac_usedZ = engine::Curve{{0.0f, -0.3f}, {1.0f, -0.1f}};  // in front of the bin's back
        mover.ac_usedScale = engine::Curve{{0.0f, 1.0f}, {0.5f, 1.1f}, {1.0f, 0.7f}};
        manager.c_trashMover.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> TrashLevelTemplate() {
    return std::make_shared<engine::Template>("Task_trash", [](SceneObject& root) { BuildTrash(root); });
}

}  // namespace scenes
