/*
 * Builds the pieces that the washing tasks share: backdrop, progress bar, sliding tool, mud spots
 * and bubbles. The Build functions create scene objects under a given parent and, where the caller
 * needs them later, return the parts. SetUpTool and SetUpBubble then connect such parts to a
 * behaviour component, so the build call has to come first. Positions are local to the parent, and
 * the tool's parked position is used both for building and for its slide-in curve, which keeps the
 * two in step.
 */
#include "scenes/levels/WashParts.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteDrawMode.h"

namespace scenes::wash {
namespace {

constexpr int kInk = 0x3B2F2A;
constexpr engine::Vector2 kWallSize{5.8f, 10.2f};

}  // namespace

// The wall lies at z 0.6, behind the title at 0, and is drawn in the wall order so that task
// objects can stand in front of it.
void BuildBackdrop(engine::SceneObject& root, int wallColour, const char* title) {
    SpriteChild(root, "Background", {0.0f, 0.0f, 0.6f}, {.size = kWallSize, .color = Rgb(wallColour)},
                kOrderWall);
    SpriteChild(root, "Title", {0.0f, kTitleY, 0.0f},
                {.size = {3.6f, 0.55f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFFFFF, 0.85f),
                 .cornerRadius = 0.2f,
                 .label = title,
                 .labelColor = Rgb(kInk),
                 .labelSize = 0.3f},
                kOrderBar);
}

// The outer sprite is the frame, 0.16 larger than the fill both ways, which leaves a rim of 0.08.
// The component sits on the frame and changes the fill through the renderer it is given.
ProcessBar& BuildBar(engine::SceneObject& root) {
    engine::SceneObject& bar = SpriteChild(root, "ProcessBar", {0.0f, kBarY, -0.5f},
                                           {.size = {kBarSize.x + 0.16f, kBarSize.y + 0.16f},
                                            .kind = engine::ShapeKind::RoundedRectangle,
                                            .color = Rgb(0x5D4E44),
                                            .cornerRadius = 0.12f},
                                           kOrderBar);
    // The pivot is the middle of the left edge, placed half a bar width left of the centre. A
    // change of width therefore moves the right end alone: at half width the fill runs from the
    // left end to the bar's centre.
    engine::SceneObject& fill =
        SpriteChild(bar, "Fill", {-kBarSize.x * 0.5f, 0.0f, -0.01f},
                    {.size = kBarSize, .color = Rgb(0x6FD3F5), .pivot = {0.0f, 0.5f}}, kOrderBar + 1);
    auto& renderer = *fill.GetComponent<engine::SpriteRenderer>();
    // The fill's length is set as a size on the renderer, not as a scale on the transform. It
    // starts at the full bar size.
    renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
    renderer.SetSize(kBarSize);
    auto& processBar = bar.AddComponent<ProcessBar>();
    processBar.fillSp = &renderer;
    return processBar;
}

// Places the tool at its parked x on the line, the value from which SetUpTool's slide-in curve
// starts. Without withEffect the returned effect pointer is null, so a caller has to check it
// before use.
ToolParts BuildTool(engine::SceneObject& line, const ToolLook& look, bool withEffect) {
    engine::SceneObject& tool = SpriteChild(line, look.name, {kToolParkedX, 0.0f, 0.0f},
                                            {.size = kToolSize,
                                             .kind = engine::ShapeKind::RoundedRectangle,
                                             .color = Rgb(look.colour),
                                             .cornerRadius = 0.2f,
                                             .outlineWidth = 0.05f,
                                             .outlineColor = Rgb(kInk),
                                             .label = look.label,
                                             .labelColor = Rgb(kInk),
                                             .labelSize = 0.26f},
                                            kOrderTool);
    Box(tool, kToolSize);
    // The ray starts inside the tool's own box, which a ray never reports.
    engine::SceneObject& ray = Child(tool, "Ray", {0.0f, 0.0f, 0.0f});
    engine::SceneObject* effect = nullptr;
    if (withEffect) {
        // The holder is a child of the tool, so the foam travels with it. The three dots sit above
        // the tool's centre.
        effect = &Child(tool, "Foam", {0.0f, 0.0f, -0.05f});
        const engine::Vector3 dots[] = {{-0.45f, 0.35f, 0.0f}, {0.1f, 0.45f, 0.0f}, {0.5f, 0.25f, 0.0f}};
        for (int i = 0; i < 3; ++i)
            SpriteChild(*effect, "Dot_" + std::to_string(i), dots[i],
                        {.size = {0.28f, 0.28f},
                         .kind = engine::ShapeKind::Ellipse,
                         .color = Rgb(0xFFFFFF, 0.9f),
                         .outlineWidth = 0.03f,
                         .outlineColor = Rgb(0x9ED8F0)},
                        kOrderEffect);
        // Switching off the holder hides all three dots at once; the tool starts without foam.
        effect->SetActive(false);
    }
    return {tool, ray.transform(), effect};
}

void SetUpTool(SlidingTool& tool, const ToolParts& parts) {
    tool.mh_ray = &parts.ray;
    // Ends at the rest x, exactly where the return curves lead, so the tool has one home on its
    // line.
    tool.slideInCurve() = engine::Curve::EaseInOut(0.0f, kToolParkedX, 1.0f, kToolRestX);
    // Both keys hold the rest x, and the y curve below holds 0 at both, so the return ends at
    // (kToolRestX, 0).
    tool.returnXCurve() = engine::Curve::EaseInOut(0.0f, kToolRestX, 1.0f, kToolRestX);
    tool.returnYCurve() = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
}

// The index goes into the object's name and nothing else. The tag and the collider, as large as
// the drawn spot, let a tool's ray recognise mud, so keep both when the look changes.
engine::SceneObject& BuildMud(engine::SceneObject& parent, int index, engine::Vector3 position) {
    engine::SceneObject& mud = SpriteChild(parent, "Mud_" + std::to_string(index), position,
                                           {.size = kMudSize,
                                            .kind = engine::ShapeKind::Ellipse,
                                            .color = Rgb(0x8B6B45, 0.95f),
                                            .outlineWidth = 0.05f,
                                            .outlineColor = Rgb(0x6B4F30, 0.9f)},
                                           kOrderMud);
    mud.SetTag("Mud");
    Box(mud, kMudSize);
    return mud;
}

// Grows from nothing to 1.15 of full size at 0.7 of the time, then settles at 1.
engine::Curve MudGrowCurve() {
    return engine::Curve{{0.0f, 0.0f}, {0.7f, 1.15f}, {1.0f, 1.0f}};
}

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and bubbles share three sprites instead of making their own.
const std::vector<std::shared_ptr<const engine::Sprite>>& BubbleSprites() {
    static const std::vector<std::shared_ptr<const engine::Sprite>> sprites = [] {
        std::vector<std::shared_ptr<const engine::Sprite>> out;
        const float sizes[] = {0.6f, 0.75f, 0.9f};
        const int tints[] = {0xFFFFFF, 0xEAF8FF, 0xF5EEFF};
        // Sizes and tints are paired by index: sprite 0 is 0.6 across and white, sprite 2 is 0.9
        // across. A fourth sprite needs an entry in both arrays and a higher loop limit.
        for (int i = 0; i < 3; ++i)
            out.push_back(MakeSprite("Buble_" + std::to_string(i), {.size = {sizes[i], sizes[i]},
                                                                    .kind = engine::ShapeKind::Ellipse,
                                                                    .color = Rgb(tints[i]),
                                                                    .outlineWidth = 0.035f,
                                                                    .outlineColor = Rgb(0x8CCFEA)}));
        return out;
    }();
    return sprites;
}

// Splits a bubble in two: the outer object carries the tag and the collider, the child carries the
// picture. Scaling the child leaves the collider at its full size. Without a collider the bubble
// gets no tag either.
BubbleParts BuildBubble(engine::SceneObject& pool, int index, bool withCollider) {
    engine::SceneObject& bubble = Child(pool, "Buble_" + std::to_string(index), {0.0f, 0.0f, 0.0f});
    if (withCollider) {
        bubble.SetTag("Buble");
        Box(bubble, kBubbleBox);
    }
    engine::SceneObject& drawn = Child(bubble, "Drawn", {0.0f, 0.0f, 0.0f});
    engine::SpriteRenderer& renderer = Draw(drawn, BubbleSprites()[0], kOrderBubble);
    // Starts invisible at scale 0, the value at which the pop curve begins.
    drawn.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    return {bubble, drawn, renderer};
}

void SetUpBubble(WashBubble& bubble, const BubbleParts& parts) {
    bubble.mh_spriteRenderer = &parts.renderer;
    bubble.ms_sprite = BubbleSprites();
    bubble.ac_activBuble = BubblePopCurve();
    bubble.ac_workBuble = BubblePulseCurve();
}

// Overshoots to 1.2 at 0.6 of the time and ends at 1, where the pulse curve starts, so pulsing can
// follow without a jump.
engine::Curve BubblePopCurve() {
    return engine::Curve{{0.0f, 0.0f}, {0.6f, 1.2f}, {1.0f, 1.0f}};
}

// Starts and ends at 1, so it can be repeated smoothly; the swell reaches 1.1 halfway.
engine::Curve BubblePulseCurve() {
    return engine::Curve{{0.0f, 1.0f}, {0.5f, 1.1f}, {1.0f, 1.0f}};
}

}  // namespace scenes::wash
