/*
 * Builds the character selection screen in code: a camera, a canvas with a background and title,
 * three cards in a row, a hint and the loading overlay. BuildCard returns pointers to the animal
 * preview and the button it made, and BuildSelectScene hands these to a SelectCharacter component
 * on the canvas, along with the overlay. The components stay owned by their scene objects, so the
 * pointers are good for as long as those objects live. What happens on a tap is left to
 * SelectCharacter; the code here lays things out and connects them.
 */
#include "scenes/select/SelectScene.h"

#include <array>
#include <string>

#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SelectCharacter.h"
#include "game/ShowImageList.h"
#include "scenes/Authoring.h"
#include "scenes/game/Characters.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;

// ---- Layout (reference pixels, 1080 x 1920) ----
constexpr Vector2 kTop{0.5f, 1.0f}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f};
// Offsets are measured from the anchor with y pointing up, so an item hung from the top needs a
// negative value, while kHintY, measured from the bottom, is positive.
constexpr float kTitleY = -260.0f;
constexpr Vector2 kTitleSize{980.0f, 160.0f};
constexpr float kTitleFont = 84.0f;
// A step of 350 with cards 330 wide leaves a gap of 20. The row is 2 * 350 + 330 = 1030 wide,
// which just fits the 1080 reference width, so wider cards or a fourth one need a new layout.
constexpr float kCardStepX = 350.0f;
constexpr float kCardY = 40.0f;
constexpr Vector2 kCardSize{330.0f, 700.0f};
constexpr Vector2 kPreviewSize{310.0f, 470.0f};
constexpr float kPreviewY = 70.0f;
constexpr Vector2 kNameButton{290.0f, 130.0f};
constexpr float kNameButtonY = -255.0f;
constexpr float kNameFont = 56.0f;
constexpr float kHintY = 300.0f;
constexpr float kHintFont = 52.0f;
constexpr float kLoadingFont = 72.0f;
constexpr Vector2 kTipSize{900.0f, 360.0f};

const engine::Color kInk = Rgb(0x3B2F2A);
const engine::Color kGold = Rgb(0xF5B82E);

// The texts are plain pointers, so they must outlive the card; the string literals in kCards do.
// The colour is a 0xRRGGBB number that BuildCard passes through Rgb.
struct Card {
    const char* name;  // on the button; also the character item's name
    const char* skin;
    int colour;
};
// The order matters: BuildSelectScene assigns entries 0, 1 and 2 to the kitten, panda and shiba
// fields by index. Swapping two rows here would connect the wrong animal to a button.
constexpr std::array<Card, 3> kCards{{
    {"Kitten", "Skin/Kitten", 0xFFE7C7},
    {"Panda", "Skin/Panda", 0xDDEFD9},
    {"Shiba", "Skin/Shiba", 0xFBE0C8},
}};

const char* const kTips[] = {"Tidy up every room of the house", "Every finished task wins a star",
                             "Spend your stars on hats, glasses and shirts"};

// Carries two results out of BuildCard without owning them. Both are null until a card has been
// built.
struct Choice {
    engine::SkeletonGraphic* preview = nullptr;
    engine::ui::Button* button = nullptr;
};

// The whole card is the button, so a tap on the animal or on its name picks it.
Choice BuildCard(SceneObject& canvas, const Card& card, float x) {
    SceneObject& go = UiChild(canvas, std::string("Card_") + card.name, kCentre, {x, kCardY}, kCardSize);
    // Sprite sizes are given at a hundredth of the reference size: the 330 x 700 card gets a 3.3 x
    // 7.0 sprite, which keeps its corners and outline undistorted.
    auto& button = UiButton(
        go, MakeSprite(std::string("Card_") + card.name, {.size = {3.3f, 7.0f},
                                                          .kind = engine::ShapeKind::RoundedRectangle,
                                                          .color = Rgb(card.colour),
                                                          .cornerRadius = 0.4f,
                                                          .outlineWidth = 0.06f,
                                                          .outlineColor = kInk}));
    SceneObject& preview = UiChild(go, "Preview", kCentre, {0.0f, kPreviewY}, kPreviewSize);
    auto& anim = preview.AddComponent<engine::SkeletonGraphic>();
    // The cards load the same skeleton; the skin set next is what makes each one a different
    // animal.
    anim.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(kCharacterSkeletonPath));
    anim.SetSkin(card.skin);
    // The preview lies on top of the card, so it must let taps through to the button beneath. The
    // name plate and its text do the same.
    anim.SetRaycastTarget(false);
    SceneObject& plate = UiChild(go, "Name", kCentre, {0.0f, kNameButtonY}, kNameButton);
    UiImage(plate, MakeSprite("NamePlate", {.size = {2.9f, 1.3f},
                                            .kind = engine::ShapeKind::RoundedRectangle,
                                            .color = kGold,
                                            .cornerRadius = 0.5f,
                                            .outlineWidth = 0.05f,
                                            .outlineColor = kInk}))
        .SetRaycastTarget(false);
    SceneObject& label = UiChild(plate, "Text", kCentre, {0.0f, 0.0f}, kNameButton);
    auto& text = UiText(label, card.name, kNameFont, kInk);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return {&anim, &button};
}

SceneObject& BuildLoading(SceneObject& canvas) {
    SceneObject& loading = UiChild(canvas, "Loading", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    engine::ui::RectOf(loading).Stretch();
    // With no sprite the image is a plain colour fill.
    UiImage(loading, nullptr, Rgb(0xEAF4FB));
    SceneObject& tip = UiChild(loading, "Tip", kCentre, {0.0f, 200.0f}, kTipSize);
    // The tip's own image starts without a sprite. The loop below draws one sprite for each entry
    // of kTips and puts them in this list, so a new tip needs nothing more than a new line in
    // kTips.
    auto& list = tip.AddComponent<ShowImageList>();
    UiImage(tip, nullptr);
    for (const char* text : kTips)
        list.sprites.push_back(
            MakeSprite(std::string("Tip: ") + text, {.size = {9.0f, 3.6f},
                                                     .kind = engine::ShapeKind::RoundedRectangle,
                                                     .color = Rgb(0xFFFFFF),
                                                     .cornerRadius = 0.5f,
                                                     .outlineWidth = 0.06f,
                                                     .outlineColor = kInk,
                                                     .label = text,
                                                     .labelColor = kInk,
                                                     .labelSize = 0.46f}));
    SceneObject& label = UiChild(loading, "Text", kCentre, {0.0f, -200.0f}, {900.0f, 140.0f});
    UiText(label, "Loading\u2026", kLoadingFont, kInk).SetAlignment(engine::TextAnchor::MiddleCenter);
    return loading;
}

}  // namespace

void BuildSelectScene(engine::Scene& scene) {
    SceneObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    // The camera stands back from the z = 0 plane, so objects placed there lie in front of it.
    cam.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>().backgroundColor = Rgb(0xA8D8F0);

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.SetLayer(engine::Layers::UI);
    canvas.AddComponent<engine::ui::Canvas>();
    SceneObject& back = UiChild(canvas, "Background", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    engine::ui::RectOf(back).Stretch();
    UiImage(back, nullptr, Rgb(0xBFE4F5));
    SceneObject& title = UiChild(canvas, "Title", kTop, {0.0f, kTitleY}, kTitleSize);
    UiText(title, "Choose your friend!", kTitleFont, kInk).SetAlignment(engine::TextAnchor::MiddleCenter);

    std::array<Choice, 3> choices;
    // The index is turned into a float before 1 is subtracted, since size_t would wrap round at i
    // = 0. The cards land at x = -350, 0 and 350.
    for (size_t i = 0; i < kCards.size(); ++i)
        choices[i] = BuildCard(canvas, kCards[i], (static_cast<float>(i) - 1.0f) * kCardStepX);

    SceneObject& hint = UiChild(canvas, "Hint", kBottom, {0.0f, kHintY}, {980.0f, 120.0f});
    UiText(hint, "Tap a friend to pick them", kHintFont, kInk).SetAlignment(engine::TextAnchor::MiddleCenter);

    auto& select = canvas.AddComponent<SelectCharacter>();
    // The overlay is built after the cards and the hint, which makes it the last child of the
    // canvas; it has to cover them.
    select.loading = &BuildLoading(canvas);
    select.kitten = choices[0].preview;
    select.panda = choices[1].preview;
    select.shiba = choices[2].preview;
    select.kittenBtn = choices[0].button;
    select.pandaBtn = choices[1].button;
    select.shibaBtn = choices[2].button;
}

}  // namespace scenes
