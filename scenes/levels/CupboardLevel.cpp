// The cupboard task: clothes slide in from the left into a row of four home slots; folded things go onto
// the cupboard's two shelves, tops and bottoms onto the hanger at the right, each on its own row. The
// hanger takes two at a time, slides out to be emptied and comes back.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_ClothesMover.h"
#include "levels/dragdrop/C_ClothesTarget.h"
#include "levels/dragdrop/C_CupboardMananger.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kCupboardCentre{-1.2f, 0.45f};
constexpr Vector2 kCupboardSize{3.0f, 5.2f};
constexpr std::array<float, 2> kShelfY{1.8f, -0.75f};
constexpr Vector2 kShelf{2.7f, 1.7f};
// Two places 0.65 either side of the cupboard's centre x of -1.2. Clothes 1.1 wide therefore lie
// 0.2 apart and stay inside the shelf's edges at -2.55 and 0.15.
constexpr std::array<float, 2> kShelfSpotX{-1.85f, -0.55f};
constexpr float kHangerY = 0.9f;
// The rack's left edge stops at 1.55 - 1.15 = 0.4, just clear of the cupboard's right edge at 0.3.
// Widening either one needs a new value here.
constexpr float kHangerInX = 1.55f;
constexpr float kHangerOutX = 4.6f;  // off screen to the right
constexpr Vector2 kHangerSize{2.3f, 3.8f};
constexpr float kHangerColliderZ = -0.2f;  // in front of the hung clothes, which land at the marker's -0.1
// Local to the stand. At 1.1 wide, two clothes meet edge to edge and take 2.2 of the rack's 2.3.
constexpr std::array<float, 2> kHangerPlaceX{-0.55f, 0.55f};
constexpr std::array<float, 2> kHangerRowY{0.85f, -0.95f};  // tops, bottoms
constexpr float kRackSeeThrough = 0.35f;
constexpr int kRackMetal = 0x6B7A8F;
constexpr float kWheel = 0.4f;
constexpr float kWheelX = 0.8f;
// The slots are about 1.33 apart; at the largest start scale, 0.85, a piece is 0.935 wide, so
// neighbours keep roughly 0.4 between them.
constexpr std::array<float, 4> kSlotX{-2.0f, -0.67f, 0.67f, 2.0f};
constexpr float kSlotY = -3.75f;
constexpr float kHomeX = -4.6f;          // off screen to the left, on the slots' line: the slide moves only x
constexpr Vector2 kClothes{1.1f, 1.0f};  // "Sweater" fits
constexpr float kClothesLabel = 0.22f;   // 14 px at the 0.8 start scale

// The order matters to the switch in BuildCupboard only through idPos: tops 0, bottoms 1, top
// shelf 2, low shelf 3.
enum class Goes { HangerTop, HangerBottom, ShelfTop, ShelfLow };

struct Clothes {
    const char* name;
    engine::ShapeKind kind;
    int colour;
    Goes goes;
    float scaleStart;
};

// This is also the order in which the movers reach the manager. Each shelf has two spots and gets
// exactly two pieces; the hanger gets three tops and three bottoms. Adding a shelf piece means
// adding a spot as well.
constexpr std::array<Clothes, 10> kClothesList{{
    {"Shirt", engine::ShapeKind::RoundedRectangle, 0x8ECAE6, Goes::HangerTop, 0.8f},
    {"Jeans", engine::ShapeKind::Rectangle, 0x3A5A98, Goes::HangerBottom, 0.8f},
    {"Sweater", engine::ShapeKind::RoundedRectangle, 0xE76F51, Goes::ShelfTop, 0.85f},
    {"Dress", engine::ShapeKind::Ellipse, 0xF28482, Goes::HangerTop, 0.8f},
    {"Skirt", engine::ShapeKind::Ellipse, 0xB5838D, Goes::HangerBottom, 0.8f},
    {"Towel", engine::ShapeKind::Rectangle, 0x90BE6D, Goes::ShelfTop, 0.85f},
    {"Blouse", engine::ShapeKind::RoundedRectangle, 0xFFD6A5, Goes::HangerTop, 0.8f},
    {"Shorts", engine::ShapeKind::Rectangle, 0xF9C74F, Goes::HangerBottom, 0.8f},
    {"Socks", engine::ShapeKind::Ellipse, 0xCDB4DB, Goes::ShelfLow, 0.85f},
    {"Cap", engine::ShapeKind::Ellipse, 0x2A9D8F, Goes::ShelfLow, 0.85f},
}};

// Used both to name the shelf objects and as the nameTarget of the clothes, so the two cannot
// drift apart. Indexed like kShelfY.
constexpr std::array<const char*, 2> kShelfNames{"ShelfTop", "ShelfLow"};
constexpr const char* kHangerName = "Hanger";

// Builds the rolling stand off screen and gives the manager its transform and curve. The returned
// target is what BuildCupboard links to the clothes bound for the hanger.
C_ClothesTarget& BuildHanger(SceneObject& root, C_CupboardMananger& manager) {
    SceneObject& hanger = Child(root, "HangerStand", {kHangerOutX, kHangerY, kZTargets});
    manager.mh_target = &hanger.transform();
    // The keys hold x positions, not fractions: 4.6 at time 0 and 1.55 at time 1. The first equals
    // the stand's starting x, so the slide begins without a jump.
    manager.ac_muveTarget = engine::Curve{{0.0f, kHangerOutX}, {1.0f, kHangerInX}};
    // A rack on wheels, open so the wall shows through: it reads as the thing that rolls in and out with
    // the clothes on it, not as a fixed wardrobe.
    SceneObject& back = SpriteChild(hanger, kHangerName, {0.0f, 0.0f, kHangerColliderZ},
                                    {.size = kHangerSize,
                                     .kind = engine::ShapeKind::RoundedRectangle,
                                     .color = Rgb(0xFFFFFF, kRackSeeThrough),
                                     .cornerRadius = 0.2f,
                                     .outlineWidth = 0.1f,
                                     .outlineColor = Rgb(kRackMetal)},
                                    kOrderFurniture);
    // The collider sits on the back, the object that bears kHangerName, and not on the stand. It
    // rolls along because the back is a child of the stand.
    Box(back, kHangerSize);
    // The wheel centres are at y -1.9 - 0.12 = -2.02, so with a radius of 0.2 they overlap the
    // rack's lower edge by 0.08 and look attached.
    for (float side : {-1.0f, 1.0f})
        SpriteChild(hanger, "Wheel",
                    {side * kWheelX, -kHangerSize.y * 0.5f - kWheel * 0.3f, kHangerColliderZ - 0.02f},
                    {.size = {kWheel, kWheel},
                     .kind = engine::ShapeKind::Ellipse,
                     .color = Rgb(0x4A4458),
                     .outlineWidth = 0.05f,
                     .outlineColor = Rgb(0x2B2733)},
                    kOrderFurniture + 1);
    // For the tops the rod is centred at 0.85 + 0.45 = 1.3, and its upper edge at 1.35 is level
    // with the top of the clothes hung there.
    for (float y : kHangerRowY)
        SpriteChild(hanger, "Rod", {0.0f, y + kClothes.y * 0.45f, kHangerColliderZ - 0.01f},
                    {.size = {kHangerSize.x - 0.3f, 0.1f}, .color = Rgb(kRackMetal)}, kOrderFurniture + 1);

    // The ghost is a child of the stand, so it keeps its place on the rack while the stand moves.
    SceneObject& spot = SpriteChild(
        hanger, "HangerMarker", {},
        Ghost(PropLook("", engine::ShapeKind::RoundedRectangle, 0xFFFFFF, kClothes)), kOrderMarker);
    // The component goes on the stand and not on the ghost, so hiding the ghost below leaves the
    // component's own object active.
    auto& marker = hanger.AddComponent<C_ClothesTarget>();
    marker.mh_target = &spot;
    marker.mh_spriteRenderer = spot.GetComponent<engine::SpriteRenderer>();
    // Placed under the task root instead of the stand, so whatever is parented here stays put when
    // the stand moves.
    marker.mh_parent = &Child(root, "HangerEmptied", {0.0f, 0.0f, 0.0f});
    for (size_t i = 0; i < marker.backupTfs.size(); ++i)
        marker.backupTfs[i] = &Child(hanger, "Anchor" + std::to_string(i)).transform();
    // The places start on the tops' row; the y of both rows goes separately into posTargetY, tops
    // first, in the same order as idPos 0 and 1.
    for (float x : kHangerPlaceX) marker.pos.push_back({x, kHangerRowY[0], C_ClothesTarget::kZ});
    marker.posTargetY = kHangerRowY;
    spot.SetActive(false);
    manager.c_clothesTarget = &marker;
    return marker;
}

// The manager, shelf markers and hanger come before the clothes, because the movers take pointers
// to them.
void BuildCupboard(SceneObject& root) {
    TaskRoot(root, E_Level::cupboard, "Tidy the clothes");
    auto& manager = root.AddComponent<C_CupboardMananger>();
    manager.eLevel = E_Level::cupboard;

    // Lies 0.6 deeper than the shelves and gets no Box, so it is only a backdrop for them.
    SpriteChild(root, "Cupboard", {kCupboardCentre.x, kCupboardCentre.y, kZTargets + 0.6f},
                {.size = kCupboardSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xB08968),
                 .cornerRadius = 0.15f,
                 .outlineWidth = 0.1f,
                 .outlineColor = Rgb(0x7F5539)},
                kOrderFurniture);
    std::array<C_Target*, 2> shelfMarkers{};
    for (size_t s = 0; s < kShelfNames.size(); ++s) {
        SceneObject& shelf = Target(root, kShelfNames[s], {kCupboardCentre.x, kShelfY[s]}, kShelf,
                                    {.size = kShelf, .color = Rgb(0xE6CCB2)});
        // Centred on the shelf's lower edge: 0.85 below its centre, which is y 0.95 for the top
        // shelf.
        SpriteChild(shelf, "Board", {0.0f, -kShelf.y * 0.5f, 0.0f},
                    {.size = {kShelf.x, 0.12f}, .color = Rgb(0x7F5539)}, kOrderFurniture);
        // Spots are given under the task root, not relative to the shelf, hence the full kShelfX
        // and kShelfY values.
        shelfMarkers[s] =
            &Marker(root, std::string(kShelfNames[s]) + "Marker",
                    {{kShelfSpotX[0], kShelfY[s]}, {kShelfSpotX[1], kShelfY[s]}},
                    Ghost(PropLook("", engine::ShapeKind::RoundedRectangle, 0xFFFFFF, kClothes)));
    }
    C_ClothesTarget& hanger = BuildHanger(root, manager);

    for (size_t i = 0; i < kSlotX.size(); ++i)
        manager.mh_point.push_back(
            &Child(root, "Slot" + std::to_string(i), {kSlotX[i], kSlotY, kZProps}).transform());
    // The clothes start stacked here at the home's origin and share the slots' y.
    SceneObject& home = Child(root, "ClothesHome", {kHomeX, kSlotY, kZProps});
    for (const Clothes& c : kClothesList) {
        ShapeLook look = PropLook(c.name, c.kind, c.colour, kClothes);
        look.labelSize = kClothesLabel;
        SceneObject& item = SpriteChild(home, c.name, {}, look, kOrderProps);
        Box(item, kClothes);
        auto& mover = item.AddComponent<C_ClothesMover>();
        mover.c_cupboardMananger = &manager;
        mover.mh_parent = &home;
        mover.mh_ray = &Child(item, "Ray").transform();  // the item's centre, inside its own collider
        mover.scaleStart = c.scaleStart;
        mover.ac_startX = EaseCurve();
        ReturnCurves(mover);
        mover.usedX = EaseCurve();
        mover.usedY = ArcCurve();
        // While it is held, the marker of its place blinks with its outline.
        mover.ms_targetSprite = MakeSprite(std::string(c.name) + "Ghost", Ghost(look));
        // A piece gets either c_clothesTarget or c_target, never both. Its ghost renderer is
        // shared with the other pieces that go to the same place.
        switch (c.goes) {
            case Goes::HangerTop:
            case Goes::HangerBottom:
                mover.idPos = c.goes == Goes::HangerTop ? 0 : 1;
                mover.nameTarget = kHangerName;
                mover.c_clothesTarget = &hanger;
                mover.mh_targetSpriteRenderer = hanger.mh_spriteRenderer;
                break;
            case Goes::ShelfTop:
            case Goes::ShelfLow: {
                const size_t s = c.goes == Goes::ShelfTop ? 0 : 1;
                // The shelves follow the two hanger rows: ShelfTop gives 2 + 0 = 2 and ShelfLow 2
                // + 1 = 3.
                mover.idPos = static_cast<int>(2 + s);
                mover.nameTarget = kShelfNames[s];
                mover.c_target = shelfMarkers[s];
                mover.mh_targetSpriteRenderer = shelfMarkers[s]->mh_spriteRenderer;
                break;
            }
        }
        manager.c_clotherMover.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

// The template holds the building function, which captures nothing, so BuildCupboard depends only
// on the root it is given.
std::shared_ptr<engine::Template> CupboardLevelTemplate() {
    return std::make_shared<engine::Template>("Task_cupboard",
                                              [](SceneObject& root) { BuildCupboard(root); });
}

}  // namespace scenes
