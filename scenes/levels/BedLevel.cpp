// The bed task: a basket slides in at the bottom right and eight things pop up on the floor; toys go into
// the basket (the hint arrow shows it), the clock, lamp and book onto the shelf (a blinking ghost shows
// each spot). Then three taps straighten the blanket, and the two pillows go onto the bed.
#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_BedMananger.h"
#include "levels/dragdrop/C_BedObjMuver.h"
#include "levels/dragdrop/C_Blanket.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kBedCentre{0.0f, 2.05f};
constexpr Vector2 kBedSize{3.2f, 2.7f};
constexpr Vector2 kHeadboard{3.5f, 0.55f};
constexpr std::array<float, 2> kPillowPlaceX{-0.75f, 0.75f};
constexpr float kPillowPlaceY = 2.8f;
constexpr Vector2 kPillow{1.2f, 0.76f};                    // 64 px tall in the window
constexpr std::array<float, 2> kPillowHomeX{-2.2f, 2.2f};  // beside the bed, on the floor
constexpr float kPillowHomeY = 1.2f;
constexpr Vector2 kBlanket{3.0f, 1.45f};  // on the bed, below the pillows (bed-local positions below)
constexpr std::array<engine::Vector3, 4> kBlanketAt{{
    {0.45f, -0.75f, -0.1f},
    {0.3f, -0.65f, -0.1f},
    {0.12f, -0.55f, -0.1f},
    {0.0f, -0.5f, -0.1f},
}};
constexpr std::array<float, 4> kHomeX{-2.0f, -0.68f, 0.68f, 2.0f};
constexpr std::array<float, 2> kHomeY{-0.3f, -1.55f};
constexpr float kCurtainY = 2.4f;
constexpr Vector2 kBasketSize{2.3f, 1.35f};
constexpr float kBasketY = -3.75f;
constexpr float kBasketOutX = 4.6f;  // off screen to the right
constexpr float kBasketInX = 1.35f;
constexpr Vector2 kShelfCentre{-1.35f, -3.75f};
constexpr Vector2 kShelfSize{2.3f, 1.35f};
// The hint arrow stands 2 above its holder: the holder sits low in the basket so that the arrow points
// at the basket's rim, clear of the things on the floor.
constexpr float kArrowHolderY = -0.95f;
constexpr Vector2 kItem{0.85f, 0.85f};
// The name strip along a target's front edge, below where its things settle.
constexpr float kSignHeight = 0.32f;
constexpr float kSignRise = 0.24f;  // its centre above the target's bottom edge
constexpr float kSignInset = 0.3f;
// Where a placed thing settles, in its target's space: behind the target's collider, so that later
// drops still meet the target first, drawn over it by its sorting order.
constexpr float kSettledZ = 0.3f;
constexpr float kInBasketScale = 0.75f;
constexpr float kOnShelfScale = 0.8f;

enum class Goes { Basket, Shelf };

struct Thing {
    const char* name;
    engine::ShapeKind kind;
    int colour;
    Goes goes;
    Vector2 settle;  // end of the used flight in the target's space
};

constexpr std::array<Thing, 8> kThings{{
    {"Ball", engine::ShapeKind::Ellipse, 0xE63946, Goes::Basket, {-0.62f, 0.22f}},
    {"Teddy", engine::ShapeKind::Ellipse, 0xB5835A, Goes::Basket, {0.0f, 0.32f}},
    {"Clock", engine::ShapeKind::Ellipse, 0xE9C46A, Goes::Shelf, {-0.68f, 0.12f}},
    {"Duck", engine::ShapeKind::Ellipse, 0xFFD23F, Goes::Basket, {0.62f, 0.22f}},
    {"Lamp", engine::ShapeKind::RoundedRectangle, 0xF4A261, Goes::Shelf, {0.0f, 0.12f}},
    {"Car", engine::ShapeKind::RoundedRectangle, 0x457B9D, Goes::Basket, {-0.32f, -0.05f}},
    {"Book", engine::ShapeKind::Rectangle, 0x6A4C93, Goes::Shelf, {0.68f, 0.12f}},
    {"Blocks", engine::ShapeKind::Rectangle, 0x2A9D8F, Goes::Basket, {0.32f, -0.05f}},
}};

constexpr const char* kBasketName = "Basket";
constexpr const char* kShelfName = "Shelf";
constexpr std::array<const char*, 2> kPillowPlaces{"PillowLeft", "PillowRight"};

ShapeLook BlanketLook(int stage) {
    // Messy to straight: a crumpled heap that smooths out into the made blanket.
    constexpr std::array<engine::ShapeKind, 4> kinds{engine::ShapeKind::Ellipse, engine::ShapeKind::Ellipse,
                                                     engine::ShapeKind::RoundedRectangle,
                                                     engine::ShapeKind::RoundedRectangle};
    constexpr std::array<float, 4> widths{0.72f, 0.82f, 0.92f, 1.0f};
    constexpr std::array<float, 4> corners{0.0f, 0.0f, 0.5f, 0.2f};
    return {.size = {kBlanket.x * widths[static_cast<size_t>(stage)], kBlanket.y},
            .kind = kinds[static_cast<size_t>(stage)],
            .color = Rgb(stage == 3 ? 0x5B8DEF : 0x7FA3F0),
            .cornerRadius = corners[static_cast<size_t>(stage)],
            .outlineWidth = 0.07f,
            .outlineColor = Rgb(0x2F4E9A)};
}

// A target's name on a strip along its front edge, drawn over the things placed in it.
void Sign(SceneObject& target, const char* label, Vector2 size) {
    SpriteChild(target, "Sign", {0.0f, -size.y * 0.5f + kSignRise, -0.05f},
                {.size = {size.x - kSignInset, kSignHeight},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFF3E0),
                 .cornerRadius = 0.1f,
                 .label = label,
                 .labelColor = Rgb(0x3B2414),
                 .labelSize = 0.24f},
                kOrderProps + 1);
}

// A thing that pops up at `home` and settles at `settle` in the target named `target`.
C_BedObjMuver& MakeThing(SceneObject& home, const std::string& name, const ShapeLook& look,
                         C_BedMananger& manager, const char* target, Vector2 settle, float settleScale) {
    SceneObject& o = SpriteChild(home, name, {}, look, kOrderProps);
    Box(o, look.size);
    auto& mover = o.AddComponent<C_BedObjMuver>();
    mover.c_bedMananger = &manager;
    mover.mh_parent = &home;
    mover.mh_ray = &Child(o, "Ray").transform();  // the rays start at the thing's own depth
    mover.nameTarget = target;
    mover.ac_startScale = PopCurve();
    mover.ac_returnX = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};  // home parent's origin
    mover.ac_returnY = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
    mover.ac_usedX = engine::Curve{{0.0f, 0.0f}, {1.0f, settle.x}};
    mover.ac_usedY = engine::Curve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, settle.y}};
    mover.ac_usedZ = engine::Curve{{0.0f, -1.0f}, {1.0f, kSettledZ}};
    mover.ac_usedScale = engine::Curve{{0.0f, 1.0f}, {1.0f, settleScale}};
    return mover;
}

void BuildBed(SceneObject& root) {
    TaskRoot(root, E_Level::bed, "Make the bed");
    auto& manager = root.AddComponent<C_BedMananger>();
    manager.eLevel = E_Level::bed;

    SceneObject& curtain = SpriteChild(root, "Curtain", {0.0f, kCurtainY, kZTargets + 0.7f},
                                       {.size = {0.7f, 2.2f},
                                        .kind = engine::ShapeKind::RoundedRectangle,
                                        .color = Rgb(0xC98BB9),
                                        .cornerRadius = 0.2f},
                                       kOrderFurniture);
    auto& border = curtain.AddComponent<C_BorderAuto>();
    border.me_position = BorderAnchor::MiddleLeft;
    manager.c_borderAuto = &border;
    SpriteChild(root, "Rug", {0.0f, (kHomeY[0] + kHomeY[1]) * 0.5f, kZTargets + 0.7f},
                {.size = {5.4f, 2.6f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xE8C1D0),
                 .cornerRadius = 0.4f},
                kOrderFurniture);

    SceneObject& bed = SpriteChild(root, "Bed", {kBedCentre.x, kBedCentre.y, kZTargets + 0.6f},
                                   {.size = kBedSize,
                                    .kind = engine::ShapeKind::RoundedRectangle,
                                    .color = Rgb(0xFDF6EC),
                                    .cornerRadius = 0.25f,
                                    .outlineWidth = 0.1f,
                                    .outlineColor = Rgb(0x9C7B63)},
                                   kOrderFurniture);
    SpriteChild(bed, "Headboard", {0.0f, kBedSize.y * 0.5f + 0.1f, 0.05f},
                {.size = kHeadboard,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0x9C7B63),
                 .cornerRadius = 0.2f},
                kOrderFurniture);

    // The blanket lies on the bed; its taps are taken on its own collider.
    SceneObject& blanketObject =
        SpriteChild(bed, "Blanket", kBlanketAt[0], BlanketLook(0), kOrderFurniture + 1);
    Box(blanketObject, kBlanket);
    auto& blanket = blanketObject.AddComponent<C_Blanket>();
    blanket.c_bedMananger = &manager;
    blanket.mh_SpriteRenderer = blanketObject.GetComponent<engine::SpriteRenderer>();
    for (int s = 0; s < C_Blanket::kStages; ++s) {
        blanket.ms_sprite[static_cast<size_t>(s)] = MakeSprite("Blanket" + std::to_string(s), BlanketLook(s));
        blanket._pos[static_cast<size_t>(s)] = kBlanketAt[static_cast<size_t>(s)];
    }
    manager.c_blanket = &blanket;

    // The basket slides in along its local x; it is the target and the hint arrow's holder.
    SceneObject& basket = Target(root, kBasketName, {kBasketOutX, kBasketY}, kBasketSize,
                                 {.size = kBasketSize,
                                  .kind = engine::ShapeKind::RoundedRectangle,
                                  .color = Rgb(0xD4A373),
                                  .cornerRadius = 0.3f,
                                  .outlineWidth = 0.1f,
                                  .outlineColor = Rgb(0x8A5A33)});
    Sign(basket, "Toys", kBasketSize);
    manager.mh_basket = &basket.transform();
    SceneObject& arrowHolder = Child(basket, "ArrowHolder", {0.0f, kArrowHolderY, 0.0f});
    manager.ac_basketMove = engine::Curve{{0.0f, kBasketOutX}, {1.0f, kBasketInX}};
    SceneObject& shelfTarget = Target(root, kShelfName, kShelfCentre, kShelfSize,
                                      {.size = kShelfSize,
                                       .kind = engine::ShapeKind::RoundedRectangle,
                                       .color = Rgb(0xB08968),
                                       .cornerRadius = 0.15f,
                                       .outlineWidth = 0.1f,
                                       .outlineColor = Rgb(0x7F5539)});
    Sign(shelfTarget, "Shelf", kShelfSize);

    for (size_t i = 0; i < kThings.size(); ++i) {
        const Thing& t = kThings[i];
        SceneObject& home = Child(root, std::string(t.name) + "Home",
                                  {kHomeX[i % kHomeX.size()], kHomeY[i / kHomeX.size()], kZProps});
        const bool toBasket = t.goes == Goes::Basket;
        C_BedObjMuver& mover = MakeThing(home, t.name, PropLook(t.name, t.kind, t.colour, kItem), manager,
                                         toBasket ? kBasketName : kShelfName, t.settle,
                                         toBasket ? kInBasketScale : kOnShelfScale);
        mover._id = static_cast<int>(i);
        mover.mh_trashcan = &arrowHolder;
        if (!toBasket) {
            // The ghost of the thing blinks on its spot of the shelf.
            ShapeLook ghost = Ghost(PropLook("", t.kind, 0xFFFFFF, kItem * kOnShelfScale));
            mover.c_target = &Marker(root, std::string(t.name) + "Marker",
                                     {{kShelfCentre.x + t.settle.x, kShelfCentre.y + t.settle.y}}, ghost);
        }
        manager.c_bedObjMuver.push_back(&mover);
    }

    for (size_t p = 0; p < kPillowPlaces.size(); ++p) {
        const Vector2 place{kPillowPlaceX[p], kPillowPlaceY};
        Target(root, kPillowPlaces[p], place, kPillow,
               {.size = kPillow,
                .kind = engine::ShapeKind::RoundedRectangle,
                .color = Rgb(0xF1E4D3),
                .cornerRadius = 0.3f});
        SceneObject& home =
            Child(root, "PillowHome" + std::to_string(p), {kPillowHomeX[p], kPillowHomeY, kZProps});
        const ShapeLook look{.size = kPillow,
                             .kind = engine::ShapeKind::RoundedRectangle,
                             .color = Rgb(0xFFFFFF),
                             .cornerRadius = 0.3f,
                             .outlineWidth = 0.06f,
                             .outlineColor = Rgb(0x9C7B63),
                             .label = "Pillow",
                             .labelColor = Rgb(0x3B2F2A),
                             .labelSize = 0.2f};
        C_BedObjMuver& pillow = MakeThing(home, "Pillow" + std::to_string(p), look, manager, kPillowPlaces[p],
                                          {0.0f, 0.0f}, 1.0f);
        pillow._id = static_cast<int>(kThings.size() + p);
        pillow.mh_trashcan = &arrowHolder;
        pillow.c_target = &Marker(root, std::string(kPillowPlaces[p]) + "Marker", {place}, Ghost(look));
        manager.c_bedObjMuver.push_back(&pillow);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> BedLevelTemplate() {
    return std::make_shared<engine::Template>("Task_bed", [](SceneObject& root) { BuildBed(root); });
}

}  // namespace scenes
