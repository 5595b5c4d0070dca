// The parts both wash-and-wipe templates are made of: the progress bar, a sliding tool, the dirt spots
// and the bubble pool, with the look and the numbers they share.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/cleaning/BubbleTool.h"
#include "levels/cleaning/ProcessBar.h"
#include "levels/cleaning/SlidingTool.h"
#include "levels/cleaning/WashBubble.h"
#include "levels/cleaning/WashingTool.h"
#include "scenes/Authoring.h"

namespace scenes::wash {

// ---- Shared layout (world units, local to the task root) ----
inline constexpr float kBarY = 3.75f;
inline constexpr engine::Vector2 kBarSize{3.4f, 0.22f};
inline constexpr float kTitleY = -4.55f;  // below the tools, clear of the HUD at the top
// The tools rest on one line near the bottom, nearer the camera than anything they are dragged over.
inline constexpr engine::Vector3 kToolLine{0.0f, -3.6f, -1.0f};
inline constexpr float kToolParkedX = 4.3f;  // off the right edge of the screen
inline constexpr float kToolRestX = 1.4f;
inline constexpr engine::Vector2 kToolSize{1.3f, 0.8f};  // "Vacuum" fits
inline constexpr float kMudZ = 0.0f;
inline constexpr engine::Vector2 kMudSize{1.25f, 1.0f};
// Bubbles lie behind the dirt, so the washing ray meets dirt first; unmade bubbles wait off screen, where
// the rag (which only goes where the pointer can) never reaches them.
inline constexpr engine::Vector3 kBubblePark{-6.0f, 0.0f, 0.35f};
inline constexpr engine::Vector2 kBubbleBox{0.65f, 0.65f};
// Sorting orders, back to front.
inline constexpr int kOrderWall = 0, kOrderGlass = 1, kOrderFrame = 2, kOrderMud = 3, kOrderBubble = 4,
                     kOrderTool = 6, kOrderEffect = 7, kOrderBar = 8;

// The bar at the top: a back plate and a fill that grows from its left end.
ProcessBar& BuildBar(engine::SceneObject& root);

// The room wall behind the task and its heading.
void BuildBackdrop(engine::SceneObject& root, int wallColour, const char* title);

struct ToolLook {
    const char* name;
    const char* label;
    int colour;
};
// A tool under `line` (its local y and z 0 there), parked off screen, sliding in to its rest point. The
// effect, when asked for, is a hidden child shown while the tool works.
struct ToolParts {
    engine::SceneObject& object;
    engine::Transform& ray;
    engine::SceneObject* effect;
};
ToolParts BuildTool(engine::SceneObject& line, const ToolLook& look, bool withEffect);
// Curves and ray of a sliding tool.
void SetUpTool(SlidingTool& tool, const ToolParts& parts);

// A dirt spot tagged "Mud" at a local position.
engine::SceneObject& BuildMud(engine::SceneObject& parent, int index, engine::Vector3 position);
engine::Curve MudGrowCurve();

// One pooled bubble: its object (collider tagged "Buble", unless the rag never wipes it) at the pool's
// origin and its drawn part.
struct BubbleParts {
    engine::SceneObject& object;
    engine::SceneObject& drawn;
    engine::SpriteRenderer& renderer;
};
BubbleParts BuildBubble(engine::SceneObject& pool, int index, bool withCollider = true);
const std::vector<std::shared_ptr<const engine::Sprite>>& BubbleSprites();
engine::Curve BubblePopCurve();
engine::Curve BubblePulseCurve();
// The renderer, sprites and curves of a pooled bubble.
void SetUpBubble(WashBubble& bubble, const BubbleParts& parts);

// The level's washing tool on the tool line, with its effect, curves and the bar.
template <class Tool>
Tool& AddWashingTool(engine::SceneObject& line, const ToolLook& look, ProcessBar& bar) {
    const ToolParts parts = BuildTool(line, look, true);
    auto& tool = parts.object.template AddComponent<Tool>();
    SetUpTool(tool, parts);
    tool.mh_particle = parts.effect;
    tool.processBar = &bar;
    return tool;
}

template <class Rag>
Rag& AddRag(engine::SceneObject& line, const ToolLook& look) {
    const ToolParts parts = BuildTool(line, look, false);
    auto& rag = parts.object.template AddComponent<Rag>();
    SetUpTool(rag, parts);
    return rag;
}

// `count` bubbles at the parking point, handed to the tool in order; `wire` sets each one's own fields
// (its manager and drawn part).
template <class Bubble, class Wire>
void AddBubblePool(engine::SceneObject& root, BubbleTool& tool, int count, Wire wire,
                   bool withColliders = true) {
    engine::SceneObject& pool = Child(root, "Bubles", kBubblePark);
    for (int i = 0; i < count; ++i) {
        const BubbleParts parts = BuildBubble(pool, i, withColliders);
        auto& bubble = parts.object.template AddComponent<Bubble>();
        SetUpBubble(bubble, parts);
        wire(bubble, parts);
        tool.c_buble.push_back(&bubble);
    }
}

}  // namespace scenes::wash
