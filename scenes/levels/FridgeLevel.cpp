// The fridge task: eight products wait in a column of four slots right of the open fridge; each goes onto
// its shelf (two per shelf), where a blinking ghost shows its spot while it is held.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "levels/dragdrop/C_FridgeMananger.h"
#include "levels/dragdrop/C_ProductMove.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kFridgeCentre{-0.75f, -0.45f};
constexpr Vector2 kFridgeSize{3.75f, 7.7f};
constexpr Vector2 kShelfSize{3.3f, 1.5f};  // one target per shelf
// Centres are at least 1.7 apart and a shelf is 1.5 high, so neighbouring colliders leave a gap of
// 0.2 or more and a point hits one shelf at most.
constexpr std::array<float, 4> kShelfY{2.1f, 0.4f, -1.3f, -3.1f};
// The spots are 1.6 apart and a product is 1.1 wide, which leaves 0.5 between two products on one
// shelf.
constexpr std::array<float, 2> kSpotX{-1.55f, 0.05f};  // two products per shelf
constexpr float kQueueX = 2.05f;
// Slots are 1.5 apart, so even products at full size (1.1) would not overlap in the queue.
constexpr std::array<float, 4> kSlotY{2.4f, 0.9f, -0.6f, -2.1f};
constexpr float kHomeY = -6.5f;          // below the screen: products slide up into the queue
constexpr Vector2 kProduct{1.1f, 1.1f};  // 64 px and a 14 px label while shrunk in the queue

// `shelf` indexes the shelf names and the markers alike, so it must stay within 0 to 3.
struct Product {
    const char* name;
    int colour;
    int shelf;
};

constexpr std::array<Product, 8> kProducts{{
    {"Milk", 0xF4F4F4, 0},
    {"Juice", 0xF7A531, 0},
    {"Cheese", 0xF6D743, 1},
    {"Yogurt", 0xC9A7E8, 1},
    {"Eggs", 0xEFD9B4, 2},
    {"Butter", 0xFFF1A6, 2},
    {"Apple", 0xE0453A, 3},
    {"Carrot", 0xF07F24, 3},
}};

// Parallel to kShelfY. Each name is given to the shelf object and also to the movers as their
// targetName, so both come from this one table and cannot drift apart.
constexpr std::array<const char*, 4> kShelfNames{"FridgeTop", "FridgeMiddle", "FridgeLow", "FridgeDrawer"};

ShapeLook ProductLook(const Product& p) {
    return {.size = kProduct,
            .kind = engine::ShapeKind::RoundedRectangle,
            .color = Rgb(p.colour),
            .cornerRadius = 0.2f,
            .outlineWidth = 0.05f,
            .outlineColor = Rgb(0x5A4A3A),
            .label = p.name,
            .labelColor = Rgb(0x3B2F2A),
            .labelSize = 0.24f};
}

void BuildFridge(SceneObject& root) {
    TaskRoot(root, E_Level::fridge, "Stock the fridge");
    // Depth -4.0 + 0.6 = -3.4 puts the fridge body behind the shelves (-4.0) and also behind
    // placed products (-3.5).
    SpriteChild(root, "Fridge", {kFridgeCentre.x, kFridgeCentre.y, kZTargets + 0.6f},
                {.size = kFridgeSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xDDEFF5),
                 .cornerRadius = 0.3f,
                 .outlineWidth = 0.1f,
                 .outlineColor = Rgb(0x8AA7B3)},
                kOrderFurniture);

    // Filled by the shelf loop and read by the product loop below, so the shelves have to be built
    // first.
    std::array<C_Target*, 4> markers{};
    for (size_t s = 0; s < kShelfNames.size(); ++s) {
        SceneObject& shelf = Target(root, kShelfNames[s], {kFridgeCentre.x, kShelfY[s]}, kShelfSize,
                                    {.size = kShelfSize, .color = Rgb(0xEAF6FA)});
        // The plank is a child of the shelf, so half the shelf's height down (-0.75) is the
        // shelf's bottom edge.
        SpriteChild(shelf, "Plank", {0.0f, -kShelfSize.y * 0.5f, 0.0f},
                    {.size = {kShelfSize.x, 0.1f}, .color = Rgb(0x9DBBC6)}, kOrderFurniture);
        // The marker hangs under the root, not under the shelf, so its spots are given in root
        // coordinates. One marker with two spots serves both products of a shelf.
        markers[s] = &Marker(root, std::string(kShelfNames[s]) + "Marker",
                             {{kSpotX[0], kShelfY[s]}, {kSpotX[1], kShelfY[s]}},
                             Ghost({.size = kProduct,
                                    .kind = engine::ShapeKind::RoundedRectangle,
                                    .color = Rgb(0xFFFFFF),
                                    .cornerRadius = 0.2f}));
    }

    // Created before the products because each mover stores a pointer to it.
    auto& manager = root.AddComponent<C_FridgeMananger>();
    manager.eLevel = E_Level::fridge;
    for (size_t i = 0; i < kSlotY.size(); ++i)
        manager.mh_point.push_back(
            &Child(root, "Slot" + std::to_string(i), {kQueueX, kSlotY[i], kZProps}).transform());
    // Parent of all the products, level with the queue's column, so a product coming from here
    // into a slot differs from it only in height.
    SceneObject& home = Child(root, "ProductHome", {kQueueX, kHomeY, kZProps});

    for (const Product& p : kProducts) {
        // With no offset of their own, all eight products start stacked on the home point, out of
        // view.
        SceneObject& item = SpriteChild(home, p.name, {}, ProductLook(p), kOrderProps);
        Box(item, kProduct);
        // Centred on the product's bottom edge (half of 1.1), slightly behind it in depth and
        // lower in sorting order. As a child it follows the product, and it starts hidden.
        SceneObject& shadow = SpriteChild(
            item, std::string(p.name) + "Shadow", {0.0f, -0.55f, 0.05f},
            {.size = {1.0f, 0.18f}, .kind = engine::ShapeKind::Ellipse, .color = Rgb(0x000000, 0.25f)},
            kOrderPlaced);
        shadow.SetActive(false);
        auto& mover = item.AddComponent<C_ProductMove>();
        mover.c_fridgeMananger = &manager;
        // Both products of a shelf get the same marker: Milk and Juice, for example, share
        // markers[0].
        mover.c_target = markers[static_cast<size_t>(p.shelf)];
        mover.mh_parent = &home;
        mover.mh_shadow = &shadow;
        mover.ac_startX = EaseCurve();
        ReturnCurves(mover);
        mover.usedX = EaseCurve();
        // The arc returns to 0 at its end, unlike the x curve, which ends at 1.
        mover.usedY = ArcCurve();
        mover.targetName = kShelfNames[static_cast<size_t>(p.shelf)];
        // Products are added in table order, so reordering kProducts also reorders this list.
        manager.c_product.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> FridgeLevelTemplate() {
    // Each build creates its own objects under the root it is given; only the constant tables
    // above are shared between builds.
    return std::make_shared<engine::Template>("Task_fridge", [](SceneObject& root) { BuildFridge(root); });
}

}  // namespace scenes
