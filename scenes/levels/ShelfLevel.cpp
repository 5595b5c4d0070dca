// The loft shelf task: eight loft objects wait, shrunk, in a column of four slots right of the shelf; each
// goes onto its plank, where the marker shows the object's own outline while it is held.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_ShelfMananger.h"
#include "levels/dragdrop/C_ShelfObjMuver.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr float kShelfX = -0.45f;
constexpr Vector2 kFrameSize{4.7f, 7.0f};
constexpr float kFrameY = -0.3f;
constexpr Vector2 kPlankSize{4.5f, 1.9f};  // one target per plank, the space above its board
constexpr std::array<float, 3> kPlankY{2.0f, -0.3f, -2.6f};
constexpr std::array<float, 3> kSpotX{-1.95f, -0.45f, 1.05f};  // up to three objects per plank
constexpr float kQueueX = 2.4f;
constexpr std::array<float, 4> kSlotY{2.3f, 0.8f, -0.7f, -2.2f};
constexpr float kHomeY = -6.5f;  // below the screen: objects slide up into the queue
// 64 px in the 486 x 864 window while shrunk to half in the queue, three to a plank.
constexpr Vector2 kObject{1.5f, 1.5f};
constexpr float kLabel = 0.34f;  // 14 px shrunk

struct LoftObject {
    const char* name;
    engine::ShapeKind kind;
    int colour;
    int plank;
    int spot;
};

constexpr std::array<LoftObject, 8> kObjects{{
    {"Clock", engine::ShapeKind::Ellipse, 0xE9C46A, 0, 0},
    {"Vase", engine::ShapeKind::RoundedRectangle, 0x5FA8D3, 0, 1},
    {"Globe", engine::ShapeKind::Ellipse, 0x62B06F, 0, 2},
    {"Lamp", engine::ShapeKind::RoundedRectangle, 0xF4A261, 1, 0},
    {"Radio", engine::ShapeKind::Rectangle, 0xA26769, 1, 1},
    {"Plant", engine::ShapeKind::Ellipse, 0x3E8E41, 1, 2},
    {"Teddy", engine::ShapeKind::Ellipse, 0xB5835A, 2, 0},
    {"Box", engine::ShapeKind::Rectangle, 0xC8B88A, 2, 1},
}};

constexpr std::array<const char*, 3> kPlankNames{"PlankTop", "PlankMiddle", "PlankBottom"};

ShapeLook ObjectLook(const LoftObject& o) {
    return {.size = kObject,
            .kind = o.kind,
            .color = Rgb(o.colour),
            .cornerRadius = 0.2f,
            .outlineWidth = 0.05f,
            .outlineColor = Rgb(0x4A3B2F),
            .label = o.name,
            .labelColor = Rgb(0x2B211A),
            .labelSize = kLabel};
}

void BuildShelf(SceneObject& root) {
    TaskRoot(root, E_Level::shelf, "Stock the shelf");
    SpriteChild(
        root, "ShelfFrame", {kShelfX, kFrameY, kZTargets + 0.6f},
        {.size = kFrameSize, .color = Rgb(0x8B6A4E), .outlineWidth = 0.08f, .outlineColor = Rgb(0x5C4330)},
        kOrderFurniture);

    // One marker per object: its place on the plank.
    std::array<std::array<Vector2, 3>, 3> spots{};
    for (size_t p = 0; p < kPlankY.size(); ++p) {
        SceneObject& plank = Target(root, kPlankNames[p], {kShelfX, kPlankY[p]}, kPlankSize,
                                    {.size = kPlankSize, .color = Rgb(0xD8C3A5)});
        SpriteChild(plank, "Board", {0.0f, -kPlankSize.y * 0.5f, 0.0f},
                    {.size = {kPlankSize.x + 0.2f, 0.16f}, .color = Rgb(0x6B4F38)}, kOrderFurniture);
        for (size_t s = 0; s < kSpotX.size(); ++s) spots[p][s] = {kSpotX[s], kPlankY[p] - 0.35f};
    }

    auto& manager = root.AddComponent<C_ShelfMananger>();
    manager.eLevel = E_Level::shelf;
    for (size_t i = 0; i < kSlotY.size(); ++i)
        manager.mh_point.push_back(
            &Child(root, "Slot" + std::to_string(i), {kQueueX, kSlotY[i], kZProps}).transform());
    SceneObject& home = Child(root, "ObjectHome", {kQueueX, kHomeY, kZProps});

    for (const LoftObject& o : kObjects) {
        const ShapeLook look = ObjectLook(o);
        C_Target& marker =
            Marker(root, std::string(o.name) + "Marker",
                   {spots[static_cast<size_t>(o.plank)][static_cast<size_t>(o.spot)]}, Ghost(look));
        SceneObject& item = SpriteChild(home, o.name, {}, look, kOrderProps);
        Box(item, kObject);
        auto& mover = item.AddComponent<C_ShelfObjMuver>();
        mover.c_shelfMananger = &manager;
        mover.c_target = &marker;
        mover.mh_parent = &home;
        mover.mh_targetSpriteRenderer = marker.mh_spriteRenderer;
        mover.ms_targetSprite = MakeSprite(std::string(o.name) + "Ghost", Ghost(look));
        mover.ac_startX = EaseCurve();
        ReturnCurves(mover);
        mover.nameTarget = kPlankNames[static_cast<size_t>(o.plank)];
        mover.usedX = EaseCurve();
        mover.usedY = ArcCurve();
        manager.c_shelfObjMuver.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> ShelfLevelTemplate() {
    return std::make_shared<engine::Template>("Task_shelf", [](SceneObject& root) { BuildShelf(root); });
}

}  // namespace scenes
