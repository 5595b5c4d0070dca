// The study table task: six desk things lie scattered on the rug; each goes onto its own place on the desk
// or the shelf above it, where a blinking outline of the thing shows while it is held.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_TableCabinetMananger.h"
#include "levels/dragdrop/C_TableObjMover.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kShelfCentre{0.0f, 2.35f};
constexpr Vector2 kShelfBoard{4.8f, 0.18f};
// The board's top edge is at 2.35 + 0.09 = 2.44 and a thing's bottom edge at 2.95 - 0.5 = 2.45, so
// things appear to rest on it. Change this together with the board or kThing.
constexpr float kShelfItemY = 2.95f;  // things stand on the shelf board
constexpr Vector2 kDeskCentre{0.0f, -0.2f};
constexpr Vector2 kDeskSize{5.2f, 1.5f};
// The desk's top edge is at -0.2 + 0.75 = 0.55, and a thing placed here has its bottom edge at
// 0.6.
constexpr float kDeskItemY = 1.1f;  // things stand on the desk top
constexpr std::array<float, 3> kPlaceX{-1.6f, 0.0f, 1.6f};
// Places must not overlap, or a thing could lie over two targets at once. Columns 1.6 apart leave
// 0.3 between them, and the desk row ends at 1.7, below the shelf row's start at 2.35.
constexpr Vector2 kPlace{1.3f, 1.2f};  // one target per thing
constexpr Vector2 kRugCentre{0.0f, -3.05f};
constexpr Vector2 kRugSize{5.4f, 2.9f};
constexpr std::array<float, 4> kStartX{-1.95f, -0.65f, 0.65f, 1.95f};
constexpr std::array<float, 2> kStartY{-2.35f, -3.75f};
constexpr Vector2 kThing{1.0f, 1.0f};
constexpr float kFootprintY = -0.48f;  // under a thing standing on its place

// The flag onShelf picks the row and column indexes kPlaceX, so column must stay within 0 to 2.
struct Thing {
    const char* name;
    engine::ShapeKind kind;
    int colour;
    bool onShelf;
    int column;
};

// Each pair of row and column occurs once here; a repeated pair would put two targets on the same
// spot. Names must differ too, because the target, marker and outline names are made from them.
constexpr std::array<Thing, 6> kThings{{
    {"Globe", engine::ShapeKind::Ellipse, 0x4F9DDE, true, 0},
    {"Clock", engine::ShapeKind::Ellipse, 0xF2C14E, true, 1},
    {"Plant", engine::ShapeKind::RoundedRectangle, 0x5BAA5E, true, 2},
    {"Lamp", engine::ShapeKind::RoundedRectangle, 0xF08A4B, false, 0},
    {"Pencils", engine::ShapeKind::RoundedRectangle, 0xD65A7A, false, 1},
    {"Diary", engine::ShapeKind::Rectangle, 0x7B6CD9, false, 2},
}};

void BuildFurniture(SceneObject& root) {
    SpriteChild(root, "Shelf", {kShelfCentre.x, kShelfCentre.y, kZTargets + 0.6f},
                {.size = kShelfBoard, .color = Rgb(0x8C6A4F)}, kOrderFurniture);
    SpriteChild(root, "Desk", {kDeskCentre.x, kDeskCentre.y, kZTargets + 0.6f},
                {.size = kDeskSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xA47551),
                 .cornerRadius = 0.12f,
                 .outlineWidth = 0.08f,
                 .outlineColor = Rgb(0x6E4B33)},
                kOrderFurniture);
    // Shares the desk's centre and sorting order, so its slightly smaller z is what sets it in
    // front of the desk.
    SpriteChild(root, "Drawer", {kDeskCentre.x, kDeskCentre.y, kZTargets + 0.55f},
                {.size = {1.6f, 0.6f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xB98A63),
                 .cornerRadius = 0.1f,
                 .outlineWidth = 0.05f,
                 .outlineColor = Rgb(0x6E4B33)},
                kOrderFurniture);
    SpriteChild(root, "Rug", {kRugCentre.x, kRugCentre.y, kZTargets + 0.6f},
                {.size = kRugSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xC9BCE6),
                 .cornerRadius = 0.35f},
                kOrderFurniture);
}

void BuildStudyTable(SceneObject& root) {
    TaskRoot(root, E_Level::tableCabinet, "Tidy the desk");
    BuildFurniture(root);
    auto& manager = root.AddComponent<C_TableCabinetMananger>();
    manager.eLevel = E_Level::tableCabinet;
    // Two rows of four give eight points for six things, named Start0 to Start7; row 1, column 2
    // is Start6. No thing is tied to a point here: the manager just receives the list.
    for (size_t row = 0; row < kStartY.size(); ++row)
        for (size_t col = 0; col < kStartX.size(); ++col)
            manager.mh_startTransform.push_back(&Child(root,
                                                       "Start" + std::to_string(row * kStartX.size() + col),
                                                       {kStartX[col], kStartY[row], kZProps}));

    for (const Thing& t : kThings) {
        // Plant, on the shelf in column 2, gets (1.6, 2.95); Lamp, on the desk in column 0, gets
        // (-1.6, 1.1).
        const Vector2 place{kPlaceX[static_cast<size_t>(t.column)], t.onShelf ? kShelfItemY : kDeskItemY};
        const std::string placeName = std::string(t.name) + "Place";
        // The place shows as a faint footprint on the furniture; the marker blinks the thing's outline on it.
        SceneObject& target = Target(root, placeName, place, kPlace, {.size = kPlace, .color = Rgb(0, 0.0f)});
        // The target's own look is fully transparent, so this ellipse is what shows of an empty
        // place. It is centred 0.02 above a thing's bottom edge, which lies at -0.5.
        SpriteChild(target, "Footprint", {0.0f, kFootprintY, 0.0f},
                    {.size = {kThing.x * 0.9f, 0.16f},
                     .kind = engine::ShapeKind::Ellipse,
                     .color = Rgb(0x3B2F2A, 0.25f)},
                    kOrderFurniture);
        // This marker has a single place, the target's own centre, so the outline appears where
        // the thing belongs.
        C_Target& marker = Marker(root, std::string(t.name) + "Marker", {place},
                                  Ghost(PropLook(t.name, t.kind, t.colour, kThing)));

        // Created at the root's origin and not under a start point, unlike the stove's dishes,
        // which are children of theirs.
        SceneObject& thing =
            SpriteChild(root, t.name, {}, PropLook(t.name, t.kind, t.colour, kThing), kOrderProps);
        Box(thing, kThing);
        auto& mover = thing.AddComponent<C_TableObjMover>();
        mover.c_tableCabinetMananger = &manager;
        mover.c_target = &marker;
        mover.mh_ray = &Child(thing, "Ray").transform();  // the thing's centre, inside its own collider
        // The mover borrows the marker's renderer and does not own it, so the marker must keep
        // that renderer for as long as the mover may use it.
        mover.mh_targetSpriteRenderer = marker.mh_spriteRenderer.get();
        // Built from the same values as the marker's ghost above. Change both together, or the
        // outline will no longer fit the thing.
        mover.ms_sprite =
            MakeSprite(std::string(t.name) + "Outline", Ghost(PropLook(t.name, t.kind, t.colour, kThing)));
        // Must be the very name given to this thing's Target(), such as "GlobePlace"; using the
        // one variable for both keeps them equal.
        mover.targetName = placeName;
        mover.ac_scaleStart = PopCurve();
        ReturnCurves(mover);
        mover.usedX = EaseCurve();
        mover.usedY = ArcCurve();
        // Pushed in kThings order, so index 0 is the Globe and index 5 the Diary.
        manager.c_tableObj.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> StudyTableLevelTemplate() {
    return std::make_shared<engine::Template>("Task_tableCabinet",
                                              [](SceneObject& root) { BuildStudyTable(root); });
}

}  // namespace scenes
