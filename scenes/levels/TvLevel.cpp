// The TV task: four DVDs lie on the rug; each goes into its own gap on the shelf under the TV, where two
// DVDs stand already; then the player's button, marked by the hint arrow, starts the film.
#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_DVDButton.h"
#include "levels/dragdrop/C_DVDMover.h"
#include "levels/dragdrop/C_TVMananger.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kTvCentre{0.0f, 2.85f};
// 0.4 more than the screen both ways, which leaves a frame 0.2 wide on each side.
constexpr Vector2 kTvSize{3.8f, 2.3f};
constexpr Vector2 kScreenSize{3.4f, 1.9f};
constexpr Vector2 kShelfCentre{0.0f, 0.65f};  // the places' parent; DVDs stand on its board
constexpr Vector2 kShelfSize{5.4f, 1.4f};
// Centres are 0.84 apart. A spine 0.72 wide leaves a gap of 0.12, and the 0.8 colliders still
// clear their neighbours by 0.04, so a wider DVD needs wider steps here.
constexpr std::array<float, 6> kPlaceX{-2.1f, -1.26f, -0.42f, 0.42f, 1.26f, 2.1f};
// Low enough that the hint arrow over its button (1.2 up, 1.2 across) stays below the shelf's DVDs.
constexpr Vector2 kPlayerCentre{0.0f, -1.95f};
constexpr Vector2 kPlayerSize{3.0f, 0.8f};
// The button then covers 0.525 to 1.275 of the player's right half, which ends at 1.5.
constexpr float kButtonX = 0.9f;  // on the player
constexpr Vector2 kButton{0.75f, 0.75f};
constexpr std::array<Vector2, 2> kLights{{{-2.35f, 3.2f}, {2.35f, 3.2f}}};  // wall lamps beside the TV
// Two rows of three, with two places to spare for the four loose DVDs. With covers 1.05 high the
// rows reach from -2.425 down to -4.875, just inside the rug's -2.35 to -4.95. BuildTv picks one
// of these by its index, so the order matters.
constexpr std::array<Vector2, 6> kStarts{{
    {-1.75f, -2.95f},
    {0.0f, -2.95f},
    {1.75f, -2.95f},
    {-1.75f, -4.35f},
    {0.0f, -4.35f},
    {1.75f, -4.35f},
}};
constexpr Vector2 kCover{0.8f, 1.05f};  // the DVD's collider, lying or standing
// As high as the cover but 0.08 narrower; used for drawing a standing DVD, while its collider
// keeps the cover's size.
constexpr Vector2 kSpine{0.72f, 1.05f};

// The name is also the stem of the slot, marker and sprite names built in BuildDvd, so it must
// differ between DVDs. The title is just the text drawn on the case.
struct Dvd {
    const char* name;
    const char* title;
    int colour;
};

// BuildDvd runs in this order, so index i means the same DVD in the manager's target list and in
// its mover list.
constexpr std::array<Dvd, 4> kDvds{{
    {"DvdRed", "Pets", 0xC0392B},
    {"DvdBlue", "Sea", 0x3F6FD8},
    {"DvdGreen", "Zoo", 0x2A7A48},
    {"DvdYellow", "Space", 0xE2B33C},
}};
// These two and the four loose DVDs add up to the six places on the shelf. Change one count and
// the others must follow.
constexpr std::array<Dvd, 2> kShelved{{
    {"DvdGrey", "News", 0x7C7F86},
    {"DvdPurple", "Music", 0x8E5CC7},
}};

// One look serves the cover, the held cover and the spine, so colour and title stay the same when
// the sprite changes. A lit DVD has a pale outline twice as thick, 0.1 instead of 0.05.
ShapeLook DvdLook(const Dvd& d, Vector2 size, bool lit) {
    return {.size = size,
            .kind = engine::ShapeKind::RoundedRectangle,
            .color = Rgb(d.colour),
            .cornerRadius = 0.08f,
            .outlineWidth = lit ? 0.1f : 0.05f,
            .outlineColor = Rgb(lit ? 0xFFF4B8 : 0x1F1A17),
            .label = d.title,
            .labelColor = Rgb(0xFFFFFF),
            .labelSize = 0.18f};
}

// Carries two objects from BuildShelf to the later builders: the shelf becomes the parent of the
// slots, the film goes to the button. Both belong to the scene tree, not to this struct.
struct Shelf {
    SceneObject* shelf;
    SceneObject* film;
};

// The TV with its film (hidden until the button is pressed) and the shelf with its places and the two DVDs
// that stand there already.
Shelf BuildShelf(SceneObject& root, C_TVMananger& manager) {
    SceneObject& tv = SpriteChild(root, "Tv", {kTvCentre.x, kTvCentre.y, kZTargets + 0.6f},
                                  {.size = kTvSize,
                                   .kind = engine::ShapeKind::RoundedRectangle,
                                   .color = Rgb(0x22252B),
                                   .cornerRadius = 0.15f},
                                  kOrderFurniture);
    SpriteChild(tv, "Screen", {0.0f, 0.0f, -0.05f}, {.size = kScreenSize, .color = Rgb(0x3A4150)},
                kOrderFurniture);
    // Same size as the screen and nearer the viewer (z -0.1 against -0.05), so it hides the screen
    // completely once active.
    SceneObject& film = SpriteChild(tv, "Film", {0.0f, 0.0f, -0.1f},
                                    {.size = kScreenSize,
                                     .color = Rgb(0x7FD1F0),
                                     .label = "\u2605 \u266A \u2605",
                                     .labelColor = Rgb(0xFFF4B8),
                                     .labelSize = 0.5f},
                                    kOrderPlaced);
    film.SetActive(false);
    SceneObject& shelf = Child(root, "Shelf", {kShelfCentre.x, kShelfCentre.y, kZTargets});
    SpriteChild(
        shelf, "ShelfBack", {0.0f, 0.0f, 0.3f},
        {.size = kShelfSize, .color = Rgb(0x8B6546), .outlineWidth = 0.08f, .outlineColor = Rgb(0x5A3F2B)},
        kOrderBack);
    // The places are empty children that hold a position, numbered from left to right; index 0 is
    // at x -2.1.
    for (size_t i = 0; i < kPlaceX.size(); ++i)
        manager.mh_pointTarget.push_back(
            &Child(shelf, "Place" + std::to_string(i), {kPlaceX[i], 0.0f, 0.0f}));
    // No place is chosen here: both DVDs are created at the shelf's origin and handed to the
    // manager. They are written by index, so mh_dvdUsed needs room for as many entries as kShelved
    // has.
    for (size_t i = 0; i < kShelved.size(); ++i) {
        SceneObject& dvd =
            SpriteChild(shelf, kShelved[i].name, {}, DvdLook(kShelved[i], kSpine, false), kOrderPlaced);
        Box(dvd, kCover);
        manager.mh_dvdUsed[i] = &dvd;
    }
    return {&shelf, &film};
}

// A DVD on the rug and its slot on the shelf (a collider named for it), with its marker in the slot.
void BuildDvd(SceneObject& root, SceneObject& shelf, C_TVMananger& manager, const Dvd& d) {
    // Used twice, as the slot object's name and as the mover's nameTarget, for example
    // "DvdRedSlot". The two must stay equal, or the mover would look for a name that no slot has.
    const std::string slotName = std::string(d.name) + "Slot";
    // Created without a position of its own. The marker is its child, so wherever the slot is put,
    // the ghost goes with it.
    SceneObject& slot = Child(shelf, slotName);
    Box(slot, kCover);
    // The ghost shows the spine, the way the DVD will look when it stands in the gap.
    C_Target& marker =
        Marker(slot, std::string(d.name) + "Marker", {{0.0f, 0.0f}}, Ghost(DvdLook(d, kSpine, false)), 0.0f);
    manager.mh_target.push_back(&slot);

    // Built at the root's origin; the start places are handed to the manager separately.
    SceneObject& dvd = SpriteChild(root, d.name, {}, DvdLook(d, kCover, false), kOrderProps);
    Box(dvd, kCover);
    auto& mover = dvd.AddComponent<C_DVDMover>();
    mover.c_tvMananger = &manager;
    mover.c_target = &marker;
    mover.mh_ray = &Child(dvd, "Ray").transform();  // the DVD's centre, inside its own collider
    mover.mh_SpriteRenderer = dvd.GetComponent<engine::SpriteRenderer>();
    // The order is part of the contract with the mover: 0 lying, 1 held with the lit outline, 2
    // standing. Entry 0 is read back from the renderer, so the renderer must be assigned first.
    mover.ms_Sprite = {mover.mh_SpriteRenderer->sprite(),
                       MakeSprite(std::string(d.name) + "Held", DvdLook(d, kCover, true)),
                       MakeSprite(std::string(d.name) + "Spine", DvdLook(d, kSpine, false))};
    mover.nameTarget = slotName;
    mover.ac_scaleStart = PopCurve();
    mover.ac_returnX = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};  // back to the start place's origin
    mover.ac_returnY = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
    mover.usedX = EaseCurve();
    mover.usedY = ArcCurve();
    manager.c_DVDMover.push_back(&mover);
}

void BuildButton(SceneObject& root, C_TVMananger& manager, SceneObject& film) {
    // The spaces after the label's text pad it on the right, the side where the button sits.
    SpriteChild(root, "Player", {kPlayerCentre.x, kPlayerCentre.y, kZTargets + 0.6f},
                {.size = kPlayerSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0x2F3137),
                 .cornerRadius = 0.12f,
                 .label = "DVD      ",
                 .labelColor = Rgb(0xC9CED6),
                 .labelSize = 0.26f},
                kOrderFurniture);
    const ShapeLook idle{.size = kButton,
                         .kind = engine::ShapeKind::Ellipse,
                         .color = Rgb(0x4CAF50),
                         .outlineWidth = 0.06f,
                         .outlineColor = Rgb(0xFFFFFF),
                         .label = "\u25B6",
                         .labelColor = Rgb(0xFFFFFF),
                         .labelSize = 0.32f};
    // Copied from idle so that size and shape stay equal and the one collider fits both sprites;
    // colour and symbol differ.
    ShapeLook pressed = idle;
    pressed.color = Rgb(0x2E7D32);
    pressed.label = "\u275A\u275A";
    // A child of the root, not of the player, so the player's centre is added to the offset: x 0 +
    // 0.9, y -1.95.
    SceneObject& button = SpriteChild(
        root, "PlayButton", {kPlayerCentre.x + kButtonX, kPlayerCentre.y, kZProps}, idle, kOrderProps);
    Box(button, kButton);
    auto& b = button.AddComponent<C_DVDButton>();
    b.c_tvMananger = &manager;
    // The film is still inactive at this point; the button gets a pointer to it.
    b.mh_particle = &film;
    b.mh_arrowParent = &button;
    b.mh_spriteRenderer = button.GetComponent<engine::SpriteRenderer>();
    // Index 0 is the idle sprite and 1 the pressed one.
    b.ms_sprite = {b.mh_spriteRenderer->sprite(), MakeSprite("PlayButtonPressed", pressed)};
    for (size_t i = 0; i < kLights.size(); ++i) {
        SceneObject& lamp =
            SpriteChild(root, "Lamp" + std::to_string(i), {kLights[i].x, kLights[i].y, kZBack - 0.1f},
                        {.size = {0.5f, 0.5f}, .kind = engine::ShapeKind::Ellipse, .color = Rgb(0xFFE9A8)},
                        kOrderFurniture);
        // The button receives the glow, not the lamp, so switching a light leaves the lamp's body
        // in view. The glow is 1.2 across behind a lamp of 0.5, a rim of 0.35 all round.
        b.mh_light[i] = &SpriteChild(
            lamp, "Glow", {0.0f, 0.0f, 0.05f},
            {.size = {1.2f, 1.2f}, .kind = engine::ShapeKind::Ellipse, .color = Rgb(0xFFE9A8, 0.45f)},
            kOrderBack);
    }
    manager.c_dvdButton = &b;
}

// The order matters: the manager must exist before the builders fill it, and the shelf comes
// before the button and the DVDs because it supplies the film and the slots' parent.
void BuildTv(SceneObject& root) {
    TaskRoot(root, E_Level::tv, "Put DVDs away");
    SpriteChild(root, "Rug", {0.0f, -3.65f, kZTargets + 0.6f},
                {.size = {5.4f, 2.6f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xB9D7E0),
                 .cornerRadius = 0.35f},
                kOrderFurniture);
    auto& manager = root.AddComponent<C_TVMananger>();
    manager.eLevel = E_Level::tv;
    const Shelf shelf = BuildShelf(root, manager);
    BuildButton(root, manager, *shelf.film);
    for (size_t i = 0; i < kStarts.size(); ++i)
        manager.mh_pointStart.push_back(
            &Child(root, "Start" + std::to_string(i), {kStarts[i].x, kStarts[i].y, kZProps}));
    // Index 4 is the middle of the lower row, at (0, -4.35). It must follow the loop above, which
    // fills the list.
    manager.mh_pointStart_0 = manager.mh_pointStart[4];
    for (const Dvd& d : kDvds) BuildDvd(root, *shelf.shelf, manager, d);
    // Comes last, so the level receives a manager whose lists are already filled.
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

// The template holds the builder, not a finished tree. The lambda captures nothing; what it builds
// depends on the root it is given and the constants above.
std::shared_ptr<engine::Template> TvLevelTemplate() {
    return std::make_shared<engine::Template>("Task_tv", [](SceneObject& root) { BuildTv(root); });
}

}  // namespace scenes
