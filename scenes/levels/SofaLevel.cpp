// The sofa task: two boxes slide in from the sides; six toys pop up on the sofa and each goes into its box
// (the hint arrow shows which while it is held), behind the box's front.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/C_BorderAuto.h"
#include "levels/dragdrop/C_SofaMananger.h"
#include "levels/dragdrop/C_ToyMover.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kSofaCentre{0.0f, 0.9f};
constexpr Vector2 kSofaSize{5.4f, 3.0f};
// Seat positions are under the task root, not relative to the sofa.
constexpr std::array<float, 3> kSeatX{-1.7f, 0.0f, 1.7f};
constexpr std::array<float, 2> kSeatY{1.55f, 0.15f};
constexpr float kBoxY = -3.0f;
constexpr std::array<float, 2> kEdgeX{-2.8f, 2.8f};  // the holders snap to the left and right edges
constexpr std::array<float, 2> kBoxOutX{-1.4f, 1.4f};
// Offsets from the holder, as in kBoxOutX. With the left holder at -2.8 the box waits at -4.2, its
// right side at -2.95 and so past the edge, and comes to rest at -1.38. There it spans -2.63 to
// -0.13, leaving 0.26 between the two boxes.
constexpr std::array<float, 2> kBoxInX{1.42f, -1.42f};
constexpr Vector2 kBoxSize{2.5f, 1.9f};
constexpr Vector2 kBoxFront{2.5f, 1.2f};
// The front spans y -0.95 to 0.25 in the box, so its bottom lines up with the back's and the upper
// 0.7 of the back stays open.
constexpr float kBoxFrontY = -0.35f;
constexpr std::array<float, 3> kLandX{-0.7f, 0.0f, 0.7f};  // box-local
// A toy ends at 0.8 of its size, 0.72 high, so it spans -0.31 to 0.41 and shows 0.16 above the
// front's upper edge.
constexpr float kLandY = 0.05f;
constexpr float kLandZ = -0.1f;  // in front of the box's back, behind its front
constexpr Vector2 kToy{0.9f, 0.9f};

struct ToyBox {
    const char* name;
    const char* label;
    BorderAnchor edge;
    int colour;
};

// The position here is also the index into kEdgeX, kBoxOutX, kBoxInX and the manager's box arrays,
// and it is what Toy::box refers to. The left box must stay first.
constexpr std::array<ToyBox, 2> kBoxes{{
    {"CarBox", "Cars", BorderAnchor::MiddleLeft, 0xE07A5F},
    {"TeddyBox", "Teddies", BorderAnchor::MiddleRight, 0x81B29A},
}};

struct Toy {
    const char* name;
    engine::ShapeKind kind;
    int colour;
    int box;
    int spot;
};

// The order decides the seat, box and spot decide the landing. Each box gets the spots 0, 1 and 2
// once; a repeated pair would put two toys on the same place.
constexpr std::array<Toy, 6> kToys{{
    {"Car", engine::ShapeKind::RoundedRectangle, 0xF2C14E, 0, 0},
    {"Teddy", engine::ShapeKind::Ellipse, 0xB5835A, 1, 0},
    {"Bus", engine::ShapeKind::Rectangle, 0x4F9DDE, 0, 1},
    {"Bunny", engine::ShapeKind::Ellipse, 0xF4C6D7, 1, 1},
    {"Duck", engine::ShapeKind::Ellipse, 0xF7E35A, 1, 2},
    {"Train", engine::ShapeKind::RoundedRectangle, 0xD64545, 0, 2},
}};

void BuildSofa(SceneObject& root) {
    SceneObject& sofa = SpriteChild(root, "Sofa", {kSofaCentre.x, kSofaCentre.y, kZTargets + 0.6f},
                                    {.size = kSofaSize,
                                     .kind = engine::ShapeKind::RoundedRectangle,
                                     .color = Rgb(0x6C8EBF),
                                     .cornerRadius = 0.4f,
                                     .outlineWidth = 0.1f,
                                     .outlineColor = Rgb(0x42628F)},
                                    kOrderBack);
    // Subtracting the sofa's centre turns the seat height into a sofa-local one. For the seat at
    // 1.55 the cushion is at 1.05 under the root, and its top at 1.11 meets the toy's lower edge
    // at 1.10.
    for (float y : kSeatY)
        SpriteChild(sofa, "Cushion", {0.0f, y - kSofaCentre.y - 0.5f, -0.05f},
                    {.size = {kSofaSize.x - 0.5f, 0.12f}, .color = Rgb(0x42628F)}, kOrderFurniture);
}

// Box k on its holder at a screen edge: the tagged-by-name back that takes the toys, the front over them.
SceneObject& BuildBox(SceneObject& root, C_SofaMananger& manager, size_t k) {
    const ToyBox& b = kBoxes[k];
    SceneObject& holder = Child(root, std::string(b.name) + "Holder", {kEdgeX[k], kBoxY, kZTargets});
    auto& border = holder.AddComponent<C_BorderAuto>();
    border.me_position = b.edge;
    manager.c_borderBox[k] = &border;
    SceneObject& box = SpriteChild(holder, b.name, {kBoxOutX[k], 0.0f, 0.0f},
                                   {.size = kBoxSize,
                                    .kind = engine::ShapeKind::RoundedRectangle,
                                    .color = Rgb(b.colour, 1.0f),
                                    .cornerRadius = 0.15f},
                                   kOrderFurniture);
    Box(box, kBoxSize);
    ShapeLook front{.size = kBoxFront,
                    .kind = engine::ShapeKind::RoundedRectangle,
                    .color = Rgb(b.colour),
                    .cornerRadius = 0.15f,
                    .outlineWidth = 0.08f,
                    .outlineColor = Rgb(0x3B2F2A),
                    .label = b.label,
                    .labelColor = Rgb(0xFFFFFF),
                    .labelSize = 0.3f};
    // The front is a child of the box and slides with it. Its depth of -0.2 and its higher sorting
    // order keep it over toys that have landed at -0.1.
    SpriteChild(box, std::string(b.name) + "Front", {0.0f, kBoxFrontY, -0.2f}, front, kOrderProps + 1);
    manager.mh_box[k] = &box.transform();
    // The first key equals the position the box was built at, so the slide starts without a jump.
    // The values are local to the holder and hold wherever the edge is.
    manager.ac_boxMove[k] = engine::Curve{{0.0f, kBoxOutX[k]}, {1.0f, kBoxInX[k]}};
    return box;
}

void BuildToys(SceneObject& root) {
    TaskRoot(root, E_Level::sofa, "Box the toys");
    BuildSofa(root);
    auto& manager = root.AddComponent<C_SofaMananger>();
    manager.eLevel = E_Level::sofa;
    // The list is evaluated in order, so box 0 is built first and boxes[k] matches kBoxes[k].
    std::array<SceneObject*, 2> boxes{&BuildBox(root, manager, 0), &BuildBox(root, manager, 1)};

    for (size_t i = 0; i < kToys.size(); ++i) {
        const Toy& t = kToys[i];
        // Three seats to a row: toy 4, the duck, gets column 1 and row 1, which is (0.0, 0.15).
        SceneObject& seat = Child(root, std::string(t.name) + "Seat",
                                  {kSeatX[i % kSeatX.size()], kSeatY[i / kSeatX.size()], kZProps});
        SceneObject& toy =
            SpriteChild(seat, t.name, {}, PropLook(t.name, t.kind, t.colour, kToy), kOrderProps);
        Box(toy, kToy);
        auto& mover = toy.AddComponent<C_ToyMover>();
        mover.c_sofaMananger = &manager;
        mover.mh_startParent = &seat;
        // The target parent and nameTarget below are both taken from t.box and must name the same
        // box.
        mover.mh_targetParent = boxes[static_cast<size_t>(t.box)];
        mover.mh_ray = &Child(toy, "Ray").transform();
        mover.nameTarget = kBoxes[static_cast<size_t>(t.box)].name;
        mover.ac_startScale = PopCurve();
        mover.ac_returnX = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};  // back to its seat's origin
        mover.ac_returnY = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
        const float landX = kLandX[static_cast<size_t>(t.spot)];
        mover.ac_usedX = engine::Curve{{0.0f, 0.0f}, {1.0f, landX}};
        // The toy rises to 1.5 halfway and then drops to its landing height, passing over the
        // front's upper edge at 0.25.
        mover.ac_usedY = engine::Curve{{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, kLandY}};
        // Until halfway the toy is at -0.6, ahead of the front at -0.2. It then moves back and is
        // behind the front from 0.75 on, before the drop ends.
        mover.ac_usedZ = engine::Curve{{0.0f, -0.6f}, {0.5f, -0.6f}, {0.75f, kLandZ}, {1.0f, kLandZ}};
        // The final 0.8 makes a toy 0.72 wide, which lets three stand side by side at the 0.7
        // spacing of kLandX.
        mover.ac_usedScale = engine::Curve{{0.0f, 1.0f}, {0.5f, 1.1f}, {1.0f, 0.8f}};
        manager.c_toyMover.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> SofaLevelTemplate() {
    return std::make_shared<engine::Template>("Task_sofa", [](SceneObject& root) { BuildToys(root); });
}

}  // namespace scenes
