// The pictures task: four pictures wait on the sideboard; a strip of frames slides onto the wall with one
// frame open, which shows a faint copy of the picture it wants. The picture goes in, the strip moves on to
// the next frame, and after the last it glides back along the whole framed row.
#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "levels/dragdrop/C_PicturesMananger.h"
#include "levels/dragdrop/C_PicturesMover.h"
#include "levels/dragdrop/C_TragetPictures.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr float kStripY = 1.4f;
constexpr float kStripStartX = C_TragetPictures::kSlotStep;  // waits one frame to the right, out of view
constexpr Vector2 kFrame{2.3f, 2.3f};
constexpr Vector2 kSlot{1.8f, 1.8f};     // the slot's collider, inside the frame
constexpr Vector2 kPicture{1.5f, 1.5f};  // authored size: framed at scale 1, waiting at 0.5
constexpr float kWaitScale = 0.5f;
constexpr std::array<float, 4> kStartX{-2.0f, -0.67f, 0.67f, 2.0f};
constexpr float kStartY = -2.3f;
constexpr Vector2 kSideboardSize{5.4f, 1.5f};
constexpr float kHintAlpha = 0.3f;

struct Picture {
    const char* name;
    const char* label;
    engine::ShapeKind kind;
    int colour;
};

constexpr std::array<Picture, 4> kPictures{{
    {"PictureSun", "Sun", engine::ShapeKind::Ellipse, 0xF9C74F},
    {"PictureTree", "Tree", engine::ShapeKind::RoundedRectangle, 0x43AA8B},
    {"PictureBoat", "Boat", engine::ShapeKind::RoundedRectangle, 0x577590},
    {"PictureRose", "Rose", engine::ShapeKind::Ellipse, 0xF94144},
}};

ShapeLook PictureLook(const Picture& p) {
    return {.size = kPicture,
            .kind = p.kind,
            .color = Rgb(p.colour),
            .cornerRadius = 0.2f,
            .outlineWidth = 0.12f,
            .outlineColor = Rgb(0xFFFFFF),
            .label = p.label,
            .labelColor = Rgb(0x1E1A16),
            .labelSize = 0.36f};
}

// One frame of the strip at `x` along it, with the slot collider named as its picture and the faint copy.
SceneObject& Frame(SceneObject& strip, float x, const Picture& p) {
    SceneObject& frame = SpriteChild(strip, std::string("Frame") + p.label, {x, 0.0f, 0.0f},
                                     {.size = kFrame,
                                      .kind = engine::ShapeKind::RoundedRectangle,
                                      .color = Rgb(0x8D6E53),
                                      .cornerRadius = 0.12f,
                                      .outlineWidth = 0.12f,
                                      .outlineColor = Rgb(0x5C4033)},
                                     kOrderFurniture);
    SpriteChild(frame, "Canvas", {0.0f, 0.0f, -0.02f}, {.size = kSlot, .color = Rgb(0xF5EFE6)},
                kOrderFurniture);
    ShapeLook hint = PictureLook(p);
    hint.color.a = kHintAlpha;
    hint.outlineWidth = 0.0f;
    hint.labelColor.a = 0.55f;
    SceneObject& slot = SpriteChild(frame, p.name, {0.0f, 0.0f, -0.04f}, hint, kOrderFurniture + 1);
    Box(slot, kSlot);
    return slot;
}

void BuildPictures(SceneObject& root) {
    TaskRoot(root, E_Level::pictures, "Hang pictures");
    auto& manager = root.AddComponent<C_PicturesMananger>();
    manager.eLevel = E_Level::pictures;
    SpriteChild(root, "Rail", {0.0f, kStripY + kFrame.y * 0.5f + 0.35f, kZTargets + 0.5f},
                {.size = {6.0f, 0.12f}, .color = Rgb(0x7D6A5A)}, kOrderFurniture);
    SpriteChild(root, "Sideboard", {0.0f, kStartY - 0.15f, kZTargets + 0.6f},
                {.size = kSideboardSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xA98467),
                 .cornerRadius = 0.2f,
                 .outlineWidth = 0.08f,
                 .outlineColor = Rgb(0x6C584C)},
                kOrderFurniture);

    // The strip is created at its waiting place: its start x is read from there.
    SceneObject& strip = Child(root, "Strip", {kStripStartX, kStripY, kZTargets});
    std::array<SceneObject*, kPictures.size()> slots{};
    for (size_t i = 0; i < kPictures.size(); ++i)
        slots[i] = &Frame(strip, C_TragetPictures::kSlotStep * static_cast<float>(i), kPictures[i]);
    auto& targets = strip.AddComponent<C_TragetPictures>();
    for (SceneObject* s : slots) targets.mh_targetCollider.push_back(s);
    targets.ac_work = EaseCurve();
    manager.c_targetPictures = &targets;

    for (size_t i = 0; i < kPictures.size(); ++i) {
        const Picture& p = kPictures[i];
        SceneObject& start = Child(root, std::string("Start") + p.label, {kStartX[i], kStartY, kZProps});
        manager.mh_pointStart.push_back(&start);
        SceneObject& picture = SpriteChild(start, p.name, {}, PictureLook(p), kOrderProps);
        picture.transform().SetLocalScale({kWaitScale, kWaitScale, 1.0f});
        Box(picture, kPicture);
        auto& mover = picture.AddComponent<C_PicturesMover>();
        mover.c_picturesMananger = &manager;
        mover.mh_ray = &Child(picture, "Ray").transform();  // the picture's centre, inside its collider
        // The marker blinks in the picture's own frame, wherever the strip has carried it.
        mover.c_target =
            &Marker(*slots[i], std::string(p.label) + "Marker", {{0.0f, 0.0f}}, Ghost(PictureLook(p)));
        mover.ac_startX = EaseCurve();
        ReturnCurves(mover);
        mover.usedX = EaseCurve();
        mover.usedY = ArcCurve();
        manager.c_picturesMover.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> PicturesLevelTemplate() {
    return std::make_shared<engine::Template>("Task_pictures",
                                              [](SceneObject& root) { BuildPictures(root); });
}

}  // namespace scenes
