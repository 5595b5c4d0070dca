// The mirror task: an oval mirror on the bedroom wall with four dirt spots where they are drawn, and a
// curtain snapped to the left edge of the screen.
#include <array>

#include "game/C_BorderAuto.h"
#include "game/LevelsManagerBase.h"
#include "levels/cleaning/C_BubleMirror.h"
#include "levels/cleaning/C_MirrorMananger.h"
#include "levels/cleaning/C_RegMirror.h"
#include "levels/cleaning/C_WashingMirror.h"
#include "scenes/game/HouseLayout.h"
#include "scenes/levels/WashLevels.h"
#include "scenes/levels/WashParts.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector3;
using namespace scenes::wash;

// ---- Mirror layout (local to the task root) ----
constexpr Vector3 kMirrorCentre{0.0f, 0.6f, 0.3f};
constexpr engine::Vector2 kFrameSize{4.0f, 5.4f};
// Half a unit smaller than the frame in both directions, which leaves a rim of 0.25 at the sides,
// top and bottom.
constexpr engine::Vector2 kGlassSize{3.5f, 4.9f};
// Heights are measured from the task root, not from the mirror's centre at y 0.6. The first spot,
// at y 2.2, is thus 1.6 above the centre, within the glass's half height of 2.45.
constexpr std::array<Vector3, 4> kMudPlaces{
    {{-0.75f, 2.2f, kMudZ}, {0.8f, 1.35f, kMudZ}, {-0.7f, 0.1f, kMudZ}, {0.75f, -0.9f, kMudZ}}};
constexpr engine::Vector2 kCurtainSize{0.7f, 6.0f};  // snapped left, it ends short of the frame

// The manager and the progress bar come before the tools, and the washing tool before the bubble
// pool, since each later step is passed the earlier ones.
void BuildMirror(SceneObject& root) {
    root.transform().SetLocalPosition({0.0f, 0.0f, house::kZTask});
    BuildBackdrop(root, house::kRooms[static_cast<size_t>(RoomId::Bedroom)].wall, "Wash the mirror");
    SceneObject& frame = SpriteChild(
        root, "MirrorFrame", {kMirrorCentre.x, kMirrorCentre.y, 0.45f},
        {.size = kFrameSize, .kind = engine::ShapeKind::Ellipse, .color = Rgb(0xC9A25E)}, kOrderGlass);
    // A child of the frame, so its z of -0.05 puts it at 0.4 under the root, just in front of the
    // frame's 0.45.
    SpriteChild(frame, "Glass", {0.0f, 0.0f, -0.05f},
                {.size = kGlassSize,
                 .kind = engine::ShapeKind::Ellipse,
                 .color = Rgb(0xE3F1F7),
                 .outlineWidth = 0.04f,
                 .outlineColor = Rgb(0x9A7A40)},
                kOrderGlass);
    // Pivoted on the middle of its left side to suit the MiddleLeft anchor, so its width extends
    // inwards from the snapped edge.
    SceneObject& curtain = SpriteChild(root, "Curtain", {-2.4f, 0.6f, 0.2f},
                                       {.size = kCurtainSize,
                                        .kind = engine::ShapeKind::RoundedRectangle,
                                        .color = Rgb(0xC77D9B),
                                        .cornerRadius = 0.2f,
                                        .pivot = {0.0f, 0.5f}},
                                       kOrderFrame);

    auto& manager = root.AddComponent<C_MirrorMananger>();
    manager.eLevel = E_Level::mirror;
    root.AddComponent<Level>().mananger = &manager;
    auto& border = curtain.AddComponent<C_BorderAuto>();
    border.me_position = BorderAnchor::MiddleLeft;
    manager.c_borderAuto = &border;

    // Takes the mirror's x but keeps y at 0, which is why kMudPlaces holds sideways offsets from
    // the mirror together with root heights.
    SceneObject& dirt = Child(root, "Mud", {kMirrorCentre.x, 0.0f, 0.0f});
    for (int i = 0; i < static_cast<int>(kMudPlaces.size()); ++i)
        manager.mh_mud.push_back(&BuildMud(dirt, i, kMudPlaces[static_cast<size_t>(i)]));
    manager.ac_scaleMud = MudGrowCurve();

    // A single bar shared by both tools: the washing tool gets it as an argument, the rag through
    // its processBar field.
    ProcessBar& bar = BuildBar(root);

    SceneObject& line = Child(root, "Tools", kToolLine);
    auto& washing = AddWashingTool<C_WashingMirror>(line, {"WashingMirror", "Sponge", 0x8FD6A8}, bar);
    washing.c_mirrorMananger = &manager;
    auto& rag = AddRag<C_RegMirror>(line, {"RegMirror", "Rag", 0xB39DDB});
    rag.c_mirrorMananger = &manager;
    rag.processBar = &bar;
    // The pool helper knows nothing of this task's types, so the callback supplies what is
    // particular to the mirror's bubbles: their manager and the object that draws them.
    AddBubblePool<C_BubleMirror>(root, washing, kMirrorWash.bubblesToWash,
                                 [&manager](C_BubleMirror& bubble, const BubbleParts& parts) {
                                     bubble.c_wirrorManager = &manager;
                                     bubble.mh_buble = &parts.drawn;
                                 });

    // Closes the circle: the tools already point to the manager, and now it can reach both of
    // them.
    manager.c_washingMirror = &washing;
    manager.c_regMirror = &rag;
}

}  // namespace

std::shared_ptr<engine::Template> MirrorLevelTemplate() {
    return std::make_shared<engine::Template>("Task_mirror", [](SceneObject& root) { BuildMirror(root); });
}

}  // namespace scenes
