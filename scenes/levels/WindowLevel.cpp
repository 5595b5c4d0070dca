// The window task: a window in the living room, six dirt spots at random places on the glass.
#include <array>

#include "game/LevelsManagerBase.h"
#include "levels/cleaning/C_BubleWindow.h"
#include "levels/cleaning/C_RegWindow.h"
#include "levels/cleaning/C_WashingWindow.h"
#include "levels/cleaning/C_WindowMananger.h"
#include "scenes/game/HouseLayout.h"
#include "scenes/levels/WashLevels.h"
#include "scenes/levels/WashParts.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector3;
using namespace scenes::wash;

// ---- Window layout (local to the task root) ----
constexpr Vector3 kWindowCentre{0.0f, 0.55f, 0.3f};
// The frame is 0.5 larger than the glass in both directions, which leaves a 0.25 border showing on
// each side.
constexpr engine::Vector2 kFrameSize{4.7f, 5.6f};
constexpr engine::Vector2 kGlassSize{4.2f, 5.1f};
// Must stay at or below the nine entries of kMudPlaces, because no place takes two spots. With six
// spots, three places stay empty.
constexpr int kMudCount = 6;
// Nine places on the glass for the six spots, one spot per place.
constexpr std::array<Vector3, 9> kMudPlaces{{{-1.3f, 2.3f, kMudZ},
                                             {0.0f, 2.4f, kMudZ},
                                             {1.3f, 2.2f, kMudZ},
                                             {-1.25f, 0.6f, kMudZ},
                                             {0.05f, 0.45f, kMudZ},
                                             {1.3f, 0.65f, kMudZ},
                                             {-1.3f, -1.1f, kMudZ},
                                             {0.0f, -1.25f, kMudZ},
                                             {1.25f, -1.05f, kMudZ}}};

// The order of the steps follows the pointers. The manager comes first because the tools and
// bubbles point back at it, the bar comes before the sponge that takes it, and the sponge comes
// before the bubble pool that takes the sponge.
void BuildWindow(SceneObject& root) {
    root.transform().SetLocalPosition({0.0f, 0.0f, house::kZTask});
    BuildBackdrop(root, house::kRooms[static_cast<size_t>(RoomId::Room)].wall, "Wash the window");
    SceneObject& frame = SpriteChild(root, "WindowFrame", {kWindowCentre.x, kWindowCentre.y, 0.45f},
                                     {.size = kFrameSize,
                                      .kind = engine::ShapeKind::RoundedRectangle,
                                      .color = Rgb(0x9C6B43),
                                      .cornerRadius = 0.25f},
                                     kOrderGlass);
    // Depths add up through the frame: it sits at 0.45 in the root, the glass at 0.45 - 0.05 =
    // 0.40 and the bars at 0.35.
    SpriteChild(
        frame, "Glass", {0.0f, 0.0f, -0.05f},
        {.size = kGlassSize, .color = Rgb(0xCFEFFB), .outlineWidth = 0.04f, .outlineColor = Rgb(0x7A5234)},
        kOrderGlass);
    SpriteChild(frame, "BarV", {0.0f, 0.0f, -0.1f}, {.size = {0.14f, kGlassSize.y}, .color = Rgb(0x9C6B43)},
                kOrderFrame);
    SpriteChild(frame, "BarH", {0.0f, 0.0f, -0.1f}, {.size = {kGlassSize.x, 0.14f}, .color = Rgb(0x9C6B43)},
                kOrderFrame);

    auto& manager = root.AddComponent<C_WindowMananger>();
    manager.eLevel = E_Level::window;
    root.AddComponent<Level>().mananger = &manager;

    // The holder takes the window's x but keeps y at 0, so the heights in kMudPlaces count from
    // the task root and not from the window centre. The glass spans y from 0.55 - 2.55 = -2.0 to
    // 3.1, and the places run from -1.25 to 2.4, inside it.
    SceneObject& dirt = Child(root, "Mud", {kWindowCentre.x, 0.0f, 0.0f});
    // The spots are all built at the first place. The manager receives the whole list of places in
    // _mudPos on the next line.
    for (int i = 0; i < kMudCount; ++i) manager.mh_mud.push_back(&BuildMud(dirt, i, kMudPlaces[0]));
    manager._mudPos.assign(kMudPlaces.begin(), kMudPlaces.end());
    manager.ac_scaleMud = MudGrowCurve();

    ProcessBar& bar = BuildBar(root);
    manager.processBar = &bar;

    SceneObject& line = Child(root, "Tools", kToolLine);
    auto& washing = AddWashingTool<C_WashingWindow>(line, {"WashingWindow", "Sponge", 0xFFD54A}, bar);
    washing.c_WindowMananger = &manager;
    auto& rag = AddRag<C_RegWindow>(line, {"RegWindow", "Rag", 0xF48FB1});
    rag.c_WindowMananger = &manager;
    AddBubblePool<C_BubleWindow>(root, washing, kWindowWash.bubblesToWash,
                                 [&manager](C_BubleWindow& bubble, const BubbleParts& parts) {
                                     // The pool calls this with a bubble and its parts, as the
                                     // links to this task's manager and drawn child can't be known
                                     // to the shared pool code.
                                     bubble.c_windowMananger = &manager;
                                     bubble.mh_buble = &parts.drawn.transform();
                                 });

    // The links back to the tools can be set only now that both tools exist.
    manager.c_washingWindow = &washing;
    manager.c_regWindow = &rag;
}

}  // namespace

std::shared_ptr<engine::Template> WindowLevelTemplate() {
    return std::make_shared<engine::Template>("Task_window", [](SceneObject& root) { BuildWindow(root); });
}

}  // namespace scenes
